/*
 * Shows the credit record of one third party and edits it through an explicit edit mode. The
 * constructor builds the controls over an empty query. The first show takes the ID, loads the
 * record and both block histories, and fills the boxes that are not bound to a field. The data
 * source's auto-edit flag is the mode itself: Editando() reads it, and changing, confirming and
 * cancelling switch it together with the enabled state of the controls. Confirming checks the
 * motives, posts and applies the record, carries it to the other branches and then reloads
 * everything, so the screen ends up showing what the server holds.
 */
#include "client/registers/UfrmPG_Terceiro_Credito.h"

#include "client/registers/Barra_Alteracao.h"
#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Consultas.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/UfrmShow_Message.h"
#include "client/shell/Verificacoes.h"

#include "platform/dataset/Field.h"
#include "platform/format/SqlValue.h"
#include "platform/system/Clock.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FieldForm.h"
#include "platform/widgets/FocusEvents.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/WindowRegistry.h"
#include "platform/widgets/PublicFields.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QShowEvent>
#include <QToolButton>

namespace {

// Builds a column name from its prefix and the block, so one routine serves both blocks:
// "Data_Bloqueio_" with "Venda" gives "Data_Bloqueio_Venda". The block texts must therefore match
// the column endings exactly.
QString Campo_Bloqueio(const char *Prefixo, const QString &Bloco)
{
    return QString::fromLatin1(Prefixo) + Bloco;
}

} // namespace

TfrmPG_Terceiro_Credito::TfrmPG_Terceiro_Credito(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmPG_Terceiro_Credito"));
    setWindowTitle(QStringLiteral("Informações de Crédito"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    cdsPG_Terceiro_Credito.bind(frmMain->Conexao(), QStringLiteral("Geral"), QStringLiteral("dspPG_Terceiro"));
    // An error reported while updates are applied is only shown here; btnConfirmarClick decides
    // from the error count whether the save goes on.
    cdsPG_Terceiro_Credito.onReconcileError = [](vx::ClientDataSet &, const vx::ReconcileError &e) { vx::information(e.message); };
    dsPG_Terceiro_Credito.setDataSet(&cdsPG_Terceiro_Credito);
    // The window starts in viewing mode. Editando() reads this same flag, so it must not be
    // switched on for any other purpose.
    dsPG_Terceiro_Credito.setAutoEdit(false);

    vx::FormBuilder janela(this);
    const Barra_Alteracao barra = Criar_Barra_Alteracao(
        janela, [this] { btnAlterarClick(); }, [this] { btnConfirmarClick(); }, [this] { btnCancelarClick(); }, [this] { btnSairClick(); });
    btnAlterar = barra.btnAlterar;
    btnConfirmar = barra.btnConfirmar;
    btnCancelar = barra.btnCancelar;
    btnSair = barra.btnSair;
    // The extra button goes into the bar that already holds btnSair. The cast is unchecked:
    // Criar_Barra_Alteracao has to keep its buttons in a QHBoxLayout.
    vx::ToolBarBuilder barraHistorico(btnSair->parentWidget(), static_cast<QHBoxLayout *>(btnSair->parentWidget()->layout()));
    btnHistorico_Limites_Seguradoras =
        barraHistorico.button(QStringLiteral("btnHistorico_Limites_Seguradoras"), QStringLiteral("historico"),
                              QStringLiteral("Histórico dos Limites de Crédito das Seguradoras"), [this] { btnHistorico_Limites_SeguradorasClick(); });

    using vx::FieldType;
    vx::FieldForm form(janela, dsPG_Terceiro_Credito);
    form.field({"ID_Terceiro", "Código", FieldType::Integer, 0, vx::Hidden});
    form.field({"CNPJ_CPF", "CNPJ/CPF", FieldType::String, 15, vx::Hidden});
    auto credito = form.group(QStringLiteral("grpCredito"), QStringLiteral("Crédito"));
    // Gives the limits one shape: a required decimal of 18 digits with 2 after the point, shown
    // with thousands separators. The field is set up before its control is created.
    auto limite = [&](vx::FieldForm &linha, const char *nome, const char *rotulo) {
        vx::Field *f = linha.field({nome, rotulo, FieldType::BCD, 0, vx::Required});
        f->setPrecision(18, 2);
        f->setDisplayFormat(QStringLiteral("##,###,##0.00"));
        return linha.calc(f);
    };
    auto limites1 = credito.row();
    dbcalcLimite_de_Credito = limite(limites1, "Limite_de_Credito", "Limite de Crédito Pré-Definido:");
    dbcalcLimite_de_Credito_Diretoria = limite(limites1, "Limite_de_Credito_Diretoria", "Limite de Crédito Diretoria:");
    auto limites2 = credito.row();
    dbcalcLimite_de_Credito_Seguradora = limite(limites2, "Limite_de_Credito_Seguradora", "Limite de Crédito Seguradora:");
    dbcalcLimite_de_Credito_Seguradora_Anterior =
        limite(limites2, "Limite_de_Credito_Seguradora_Anterior", "Limite de Crédito Seguradora Anterior:");
    dbchkLimite_de_Credito_Seguradora_Negado =
        credito.check({"Limite_de_Credito_Seguradora_Negado", "Limite de Crédito Solicitado e Negado pela Seguradora de Crédito",
                       FieldType::FixedString, 1, vx::Required});
    dbmObservacao_de_Credito = credito.memo({"Observacao_de_Credito", "Observações de Crédito", FieldType::String, 200});
    dbmObservacao_de_Credito->setMaximumHeight(60);
    // A plain box with no field behind it. Mostrar_Data_Emissao_Ultimo_PV fills it each time the
    // record is opened or scrolled.
    edtData_Emissao_Ultimo_PV = credito.layout().field<QLineEdit>(QStringLiteral("Data Emissão Último PV:"),
                                                                   QStringLiteral("edtData_Emissao_Ultimo_PV"));
    edtData_Emissao_Ultimo_PV->setReadOnly(true);
    edtData_Emissao_Ultimo_PV->setFocusPolicy(Qt::NoFocus);

    // The two blocks, the same controls over their own columns.
    struct Bloco {
        const char *sufixo, *grupo, *titulo;
        QComboBox *&lista;
        vx::DBDateTimeEdit *&data;
        QToolButton *&botao;
        vx::DBEdit *&motivo;
        QLineEdit *&responsavel;
        vx::ClientDataSet &historico;
        vx::DataSource &dsHistorico;
        vx::DBGrid *&grade;
    };
    // The control members are held by reference, so assigning b.lista or b.data in the loop below
    // sets the form's own pointers, although the array is const. A new per-block control needs an
    // entry here and in the struct, in the same position.
    const Bloco blocos[] = {
        {"Venda", "grpBloqueio_Venda", "Bloqueio de Vendas", cbBloqueado_Venda, dbdtData_Bloqueio_Venda, btnData_Bloqueio_Venda,
         dbedtMotivo_Bloqueio_Venda, edtResp_Bloqueio_Venda, cdsSnapShot_Bloqueio_Venda, dsSnapShot_Bloqueio_Venda,
         dbgSnapShot_Bloqueio_Venda},
        {"Producao", "grpBloqueio_Producao", "Bloqueio de Produção e Faturamento", cbBloqueado_Producao, dbdtData_Bloqueio_Producao,
         btnData_Bloqueio_Producao, dbedtMotivo_Bloqueio_Producao, edtResp_Bloqueio_Producao, cdsSnapShot_Bloqueio_Producao,
         dsSnapShot_Bloqueio_Producao, dbgSnapShot_Bloqueio_Producao},
    };
    auto linhaBlocos = form.row();
    for (const Bloco &b : blocos) {
        const QString bloco = QString::fromLatin1(b.sufixo);
        auto grupo = linhaBlocos.group(QString::fromLatin1(b.grupo), QString::fromUtf8(b.titulo));
        // The flag and the responsible's ID are declared as fields without a bound control. The
        // list and the read-only box below stand for them and are kept in step by hand.
        grupo.field({Campo_Bloqueio("Bloqueado_", bloco), QStringLiteral("Bloqueado"), FieldType::FixedString, 1, vx::Required});
        grupo.field({Campo_Bloqueio("ID_Resp_Bloqueio_", bloco), QStringLiteral("Responsável"), FieldType::Integer});
        b.lista = grupo.layout().field<QComboBox>(QStringLiteral("Bloqueado"), QStringLiteral("cbBloqueado_") + bloco);
        // The order matters: index 0 is read and written as "S" and index 1 as "N" by
        // Sincronizar_Combos_Bloqueio and Bloqueio_Alterado.
        b.lista->addItems({QStringLiteral("Sim"), QStringLiteral("Não")});
        auto linhaData = grupo.row();
        b.data = linhaData.control({Campo_Bloqueio("Data_Bloqueio_", bloco), "Data do Bloqueio", FieldType::DateTime}, QStringLiteral("dbdt"),
                                   new vx::DBDateTimeEdit);
        b.botao = vx::named(new QToolButton, QStringLiteral("btnData_Bloqueio_") + bloco);
        b.botao->setText(QStringLiteral("..."));
        b.botao->setAccessibleName(QStringLiteral("Data Atual"));
        b.botao->setToolTip(QStringLiteral("Data Atual"));
        linhaData.layout().add(b.botao->objectName(), b.botao, QStringLiteral("Data Atual"));
        vx::onClick(b.botao, [this, bloco] { Data_Bloqueio_Atual(bloco); });
        b.motivo = grupo.edit({Campo_Bloqueio("Motivo_Bloqueio_", bloco), "Motivo", FieldType::String, 200});
        b.responsavel = grupo.layout().field<QLineEdit>(QStringLiteral("Responsável"), QStringLiteral("edtResp_Bloqueio_") + bloco);
        b.responsavel->setReadOnly(true);
        b.responsavel->setFocusPolicy(Qt::NoFocus);

        b.historico.bind(frmMain->Conexao(), QStringLiteral("Geral"), QStringLiteral("dspSnapShot_PG_Terceiro"));
        // These names are the column aliases of the query in Refresh_SnapShot_PG_Terceiro, which
        // are the same for both blocks; change them together. Three characters are enough for
        // "Sim" and "Não".
        vx::declareFields(b.historico, {{"Bloqueado", "Bloqueado", FieldType::String, 3},
                                        {"Data_Bloqueio", "Data Bloqueio", FieldType::DateTime},
                                        {"Responsavel", "Responsável", FieldType::String, 60},
                                        {"Motivo", "Motivo", FieldType::String, 200}});
        b.dsHistorico.setDataSet(&b.historico);
        b.dsHistorico.setAutoEdit(false);
        b.grade = grupo.layout().add(QStringLiteral("dbgSnapShot_Bloqueio_") + bloco, new vx::DBGrid(&b.dsHistorico),
                                     QStringLiteral("Histórico"));
        b.grade->setReadOnly(true);
        b.grade->onTitleClick = [](vx::Field *f) { vx::DBGrid::sortByField(f); };

        // Copied out because the slot outlives this loop: b refers to a local array, and capturing
        // it would leave a dangling reference after the constructor.
        QComboBox *lista = b.lista;
        QLineEdit *responsavel = b.responsavel;
        // The activated signal comes only from a choice by the user. The setCurrentIndex calls
        // that show the record therefore never stamp a block.
        QObject::connect(lista, &QComboBox::activated, this,
                         [this, bloco, lista, responsavel](int) { vx::guarded([&] { Bloqueio_Alterado(bloco, lista, responsavel); }); });
        // On leaving, the list is set back to what the record holds, so a choice that was not
        // written to the field does not stay on screen.
        vx::onExit(lista, [this] { Sincronizar_Combos_Bloqueio(); });
        // Only the block controls are switched by hand. The limits and the note are bound controls
        // and follow the data source's auto-edit flag.
        Controles_de_Edicao_ << b.lista << b.data << b.botao << b.motivo;
    }

    // Hooked only now because the handlers write to edtData_Emissao_Ultimo_PV, which must already
    // exist when the table is opened below.
    cdsPG_Terceiro_Credito.afterScroll = [this](vx::ClientDataSet &) { Mostrar_Data_Emissao_Ultimo_PV(); };
    cdsPG_Terceiro_Credito.afterOpen = [this](vx::ClientDataSet &) { Mostrar_Data_Emissao_Ultimo_PV(); };
    // Opens the table with a condition meant to match no record, so the bound controls have an
    // open data set before the real ID is known. Ler_Registro later replaces the query.
    Reabrir_Tabela(cdsPG_Terceiro_Credito, QStringLiteral("Select *  From PG_Terceiro  Where ID_Terceiro = 0 "));
    Habilitar_Edicao_Bloqueios(false);
    // Key preview: the window's keys pass here before its controls see them.
    qApp->installEventFilter(this);
}

TfrmPG_Terceiro_Credito::~TfrmPG_Terceiro_Credito()
{
    // The filter sits on the whole application and the hooks capture this form, so all of them are
    // detached before its members start to be destroyed.
    qApp->removeEventFilter(this);
    cdsPG_Terceiro_Credito.afterScroll = nullptr;
    cdsPG_Terceiro_Credito.afterOpen = nullptr;
}

void TfrmPG_Terceiro_Credito::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, for instance on restoring a minimized
    // window. Together with Aberto_ this makes the load run once, so being shown again does not
    // discard an edit in progress.
    if (event->spontaneous() || Aberto_)
        return;
    Aberto_ = true;
    // Must come before the reads below, since both build their queries from ID_Terceiro_Atual.
    vx::takeProperty(this, "ID_Terceiro_Atual", ID_Terceiro_Atual);
    vx::guarded([this] {
        Ler_Registro();
        Refresh_SnapShot_PG_Terceiro();
    });
}

// Reopening the table refreshes the bound controls and, through afterOpen, the date of the last
// order. The lists and the responsible names have no binding, so they are filled explicitly
// afterwards.
void TfrmPG_Terceiro_Credito::Ler_Registro()
{
    Reabrir_Tabela(cdsPG_Terceiro_Credito,
                   QStringLiteral("Select *  From PG_Terceiro  Where ID_Terceiro = ") + vx::sqlNumber(ID_Terceiro_Atual));
    Sincronizar_Combos_Bloqueio();
    Mostrar_Responsaveis();
}

void TfrmPG_Terceiro_Credito::Sincronizar_Combos_Bloqueio()
{
    // Without a record both lists show "Não".
    const bool registro = cdsPG_Terceiro_Credito.active() && !cdsPG_Terceiro_Credito.isEmpty();
    for (const auto &[lista, campo] : {std::pair{cbBloqueado_Venda, "Bloqueado_Venda"}, std::pair{cbBloqueado_Producao, "Bloqueado_Producao"}}) {
        // Only an exact "S" selects "Sim"; "N", a null or any other text falls to index 1.
        const bool sim = registro && cdsPG_Terceiro_Credito.fieldByName(QString::fromLatin1(campo))->asString() == QLatin1String("S");
        lista->setCurrentIndex(sim ? 0 : 1);
    }
}

void TfrmPG_Terceiro_Credito::Mostrar_Responsaveis()
{
    auto nome = [this](const char *campo) {
        const vx::ClientDataSet &ds = cdsPG_Terceiro_Credito;
        // A closed or empty table gives no field, and the name is then blank. A null ID is also
        // shown blank, without a lookup on the server.
        const vx::Field *f = !ds.active() || ds.isEmpty() ? nullptr : ds.fieldByName(QString::fromLatin1(campo));
        return !f || f->isNull() ? QString() : Retornar_Descricao_Entidade(int(f->asInteger()));
    };
    edtResp_Bloqueio_Venda->setText(nome("ID_Resp_Bloqueio_Venda"));
    edtResp_Bloqueio_Producao->setText(nome("ID_Resp_Bloqueio_Producao"));
}

void TfrmPG_Terceiro_Credito::Mostrar_Data_Emissao_Ultimo_PV()
{
    const vx::ClientDataSet &ds = cdsPG_Terceiro_Credito;
    if (!ds.active() || ds.isEmpty()) {
        edtData_Emissao_Ultimo_PV->clear();
        return;
    }
    // Looks for the latest order across the records that share this CNPJ/CPF, not just the current
    // one. If records 10 and 25 have the same CNPJ, with last orders on 3 March and 8 May, both
    // show 8 May.
    edtData_Emissao_Ultimo_PV->setText(Select_Generico_Valor_Geral(
        QStringLiteral("Select MAX(A.Data_Emissao_PV)  From VD_Pedido A, PG_Terceiro B  Where B.ID_Terceiro = A.ID_Terceiro"
                       "    and B.CNPJ_CPF = ")
        + vx::sqlText(ds.fieldByName(QStringLiteral("CNPJ_CPF"))->asString())));
}

// The earlier states of each block: each once, newest first, never the one in force. %1 is
// the block ("Venda", "Producao"), %2 the record.
void TfrmPG_Terceiro_Credito::Refresh_SnapShot_PG_Terceiro()
{
    // An earlier state is left out when flag, responsible, date and motive all equal those of the
    // current row. Date and motive need the extra "Is Null" pairs because in SQL null = null is
    // not true; without them a current state with no motive would also be listed as history. The
    // Group By folds copies that repeat the same block values, such as those that differ only in a
    // limit. The inner join drops copies whose responsible is not found in CA_Entidade.
    const QString Sentenca_Historico_Bloqueio =
        QStringLiteral("Select Case When A.Bloqueado_%1 = 'S' Then 'Sim' Else 'Não' End As Bloqueado,"
                       " A.Data_Bloqueio_%1 As Data_Bloqueio, B.Descricao_Entidade As Responsavel, A.Motivo_Bloqueio_%1 As Motivo"
                       "  From SnapShot_PG_Terceiro A"
                       "  Inner Join CA_Entidade B On B.ID_Entidade = A.ID_Resp_Bloqueio_%1"
                       "  Where A.ID_Terceiro = %2"
                       "    and A.Bloqueado_%1 Is Not Null"
                       "    and Not Exists (Select T.ID_Terceiro  From PG_Terceiro T"
                       "                     Where T.ID_Terceiro = A.ID_Terceiro"
                       "                       and T.Bloqueado_%1 = A.Bloqueado_%1"
                       "                       and T.ID_Resp_Bloqueio_%1 = A.ID_Resp_Bloqueio_%1"
                       "                       and (T.Data_Bloqueio_%1 = A.Data_Bloqueio_%1"
                       "                            or (T.Data_Bloqueio_%1 Is Null and A.Data_Bloqueio_%1 Is Null))"
                       "                       and (T.Motivo_Bloqueio_%1 = A.Motivo_Bloqueio_%1"
                       "                            or (T.Motivo_Bloqueio_%1 Is Null and A.Motivo_Bloqueio_%1 Is Null)))"
                       "  Group By A.Bloqueado_%1, A.Data_Bloqueio_%1, A.Motivo_Bloqueio_%1, B.Descricao_Entidade"
                       "  Order By A.Data_Bloqueio_%1 Desc");
    const QString terceiro = vx::sqlNumber(ID_Terceiro_Atual);
    // Both arguments go into one arg call, which replaces each %1 and %2 in a single pass. The
    // queries use the ID only, so the histories can be reloaded without reading the record.
    Reabrir_Tabela(cdsSnapShot_Bloqueio_Venda, Sentenca_Historico_Bloqueio.arg(QStringLiteral("Venda"), terceiro));
    Reabrir_Tabela(cdsSnapShot_Bloqueio_Producao, Sentenca_Historico_Bloqueio.arg(QStringLiteral("Producao"), terceiro));
}

void TfrmPG_Terceiro_Credito::Habilitar_Edicao_Bloqueios(bool Habilitar)
{
    for (QWidget *w : Controles_de_Edicao_)
        w->setEnabled(Habilitar);
    // This Editando is the bar's own method and only adjusts the buttons. The mode of the form is
    // the auto-edit flag, so callers must set that too, or the buttons and Editando() disagree.
    Barra_Alteracao{btnAlterar, btnConfirmar, btnCancelar, btnSair}.Editando(Habilitar);
}

// Records who changed the block and when, along with the new flag. Choosing "Não" by user 42, for
// example, writes "N", the current time and 42, and empties the motive.
void TfrmPG_Terceiro_Credito::Bloqueio_Alterado(const QString &Bloco, QComboBox *Lista, QLineEdit *Responsavel)
{
    vx::ClientDataSet &ds = cdsPG_Terceiro_Credito;
    if (!Editando() || !ds.active() || ds.isEmpty())
        return;
    // The form can be in edit mode with the record already posted, as after a save the server
    // refused; the record must be reopened before a field is set.
    if (!ds.isEditing())
        ds.edit();
    ds.fieldByName(Campo_Bloqueio("Bloqueado_", Bloco))->setAsString(Lista->currentIndex() == 0 ? QStringLiteral("S") : QStringLiteral("N"));
    ds.fieldByName(Campo_Bloqueio("Data_Bloqueio_", Bloco))->setAsDateTime(vx::now());
    ds.fieldByName(Campo_Bloqueio("ID_Resp_Bloqueio_", Bloco))->setAsInteger(frmMain->Entidade_Atual);
    // The old motive belongs to the previous state. Emptying it makes Falta_Motivo ask for a new
    // one when the flag really changed.
    ds.fieldByName(Campo_Bloqueio("Motivo_Bloqueio_", Bloco))->setAsString(QString());
    // The box is not bound to ID_Resp_Bloqueio, so the name is put in by hand to match the ID just
    // written.
    Responsavel->setText(frmMain->Nome_Entidade_Atual);
}

// Sets the date alone; flag, responsible and motive stay as they are.
void TfrmPG_Terceiro_Credito::Data_Bloqueio_Atual(const QString &Bloco)
{
    vx::ClientDataSet &ds = cdsPG_Terceiro_Credito;
    if (!Editando() || !ds.active() || ds.isEmpty())
        return;
    if (!ds.isEditing())
        ds.edit();
    ds.fieldByName(Campo_Bloqueio("Data_Bloqueio_", Bloco))->setAsDateTime(vx::now());
}

// Compares the flag with its old value, so a block switched from "N" to "S" and back to "N" needs
// no motive, while "N" to "S" does. A motive made only of spaces counts as blank.
bool TfrmPG_Terceiro_Credito::Falta_Motivo(const QString &Bloco) const
{
    const vx::Field *flag = cdsPG_Terceiro_Credito.fieldByName(Campo_Bloqueio("Bloqueado_", Bloco));
    const vx::Field *motivo = cdsPG_Terceiro_Credito.fieldByName(Campo_Bloqueio("Motivo_Bloqueio_", Bloco));
    return flag->asString() != flag->oldValue().toString() && motivo->asString().trimmed().isEmpty();
}

void TfrmPG_Terceiro_Credito::btnAlterarClick()
{
    vx::ClientDataSet &ds = cdsPG_Terceiro_Credito;
    if (Editando() || !ds.active() || ds.isEmpty())
        return;
    // From here on Editando() is true, so a second click or key press returns at the check above.
    dsPG_Terceiro_Credito.setAutoEdit(true);
    ds.edit();
    Habilitar_Edicao_Bloqueios(true);
    Sincronizar_Combos_Bloqueio();
    // A disabled control cannot take the focus, so this has to follow Habilitar_Edicao_Bloqueios.
    cbBloqueado_Venda->setFocus();
}

void TfrmPG_Terceiro_Credito::btnConfirmarClick()
{
    if (!Editando())
        return;
    // The save can start from a key or a tool button without the focus leaving the control being
    // typed in. Its text is committed first, otherwise the last entry would be missing; a refused
    // value stops the save. Controls that are not bound to a field are skipped.
    if (auto *bound = dynamic_cast<vx::FieldBound *>(focusWidget()); bound && !bound->commit())
        return;
    vx::ClientDataSet &ds = cdsPG_Terceiro_Credito;
    // Checked before posting, so that a missing motive leaves the record open exactly as the user
    // typed it.
    for (const QString &bloco : {QStringLiteral("Venda"), QStringLiteral("Producao")}) {
        if (Falta_Motivo(bloco)) {
            vx::information(QStringLiteral("O preenchimento do campo de Motivo é obrigatório"));
            return;
        }
    }
    // On a second attempt after a refused save the record may already be posted, so there is
    // nothing to post but still something to apply.
    if (ds.isEditing())
        ds.post();
    // Zero means that no error is tolerated. On failure the form stays in edit mode, and the user
    // can correct the values and confirm again, or cancel.
    if (ds.applyUpdates(0) > 0) {
        vx::information(QStringLiteral("Impossível efetuar alterações"));
        return;
    }
    ds.refreshRecord();
    Mostrar_Mensagem_Aguarde();
    // The waiting message has to go away on failure as well, so the error is caught, the message
    // hidden and the error passed on. The steps below are then skipped and edit mode stays on,
    // although this record itself is already saved.
    try {
        Atualizar_Terceiro_nas_Outras_Filiais(ID_Terceiro_Atual, false);
    } catch (...) {
        Esconder_Mensagem_Aguarde();
        throw;
    }
    Esconder_Mensagem_Aguarde();
    Atualizar_Responsavel_Ultima_Alteracao_Terceiro(ID_Terceiro_Atual, frmMain->Entidade_Atual);
    // Edit mode ends only after all the server work has succeeded; the reloads then show the block
    // states and history as they are after the save.
    dsPG_Terceiro_Credito.setAutoEdit(false);
    Habilitar_Edicao_Bloqueios(false);
    Refresh_SnapShot_PG_Terceiro();
    Ler_Registro();
}

void TfrmPG_Terceiro_Credito::btnCancelarClick()
{
    if (!Editando())
        return;
    // Two levels are undone: cancel drops what is typed but not posted, and cancelUpdates drops
    // changes that were posted but refused by the server in an earlier attempt.
    if (cdsPG_Terceiro_Credito.isEditing())
        cdsPG_Terceiro_Credito.cancel();
    cdsPG_Terceiro_Credito.cancelUpdates();
    dsPG_Terceiro_Credito.setAutoEdit(false);
    Habilitar_Edicao_Bloqueios(false);
    // The lists and names are not bound, so undoing the record does not restore them by itself.
    Sincronizar_Combos_Bloqueio();
    Mostrar_Responsaveis();
}

void TfrmPG_Terceiro_Credito::btnSairClick()
{
    // Leaving is ignored during an edit; the user has to confirm or cancel first.
    if (Editando())
        return;
    reject();
}

void TfrmPG_Terceiro_Credito::btnHistorico_Limites_SeguradorasClick()
{
    // The window is opened by its registered class name and receives the ID as a property, the
    // same way this form takes its own in showEvent.
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmPG_Terceiro_Limite_Credito_Seguradora_Historico"), this,
                                        [this](QWidget &w) { w.setProperty("ID_Terceiro_Atual", ID_Terceiro_Atual); });
}

bool TfrmPG_Terceiro_Credito::eventFilter(QObject *watched, QEvent *event)
{
    // The filter sees the events of the whole application. Only key presses for widgets whose top
    // window is this form are handled, so message boxes and other windows opened from here keep
    // their own keys.
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType() || static_cast<QWidget *>(watched)->window() != this)
        return QDialog::eventFilter(watched, event);
    auto *key = static_cast<QKeyEvent *>(event);
    // Enter in the credit note is a new line there.
    if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && qobject_cast<QPlainTextEdit *>(static_cast<QWidget *>(watched)))
        return QDialog::eventFilter(watched, event);
    // Escape while viewing does nothing, and the window stays.
    const std::function<void()> acao = Acao_Tecla_Alteracao(
        *key, Editando(), [this] { btnAlterarClick(); }, [this] { btnConfirmarClick(); }, [this] { btnCancelarClick(); });
    // An empty function means the key has no action in the current mode, and it goes on to its
    // control.
    if (!acao)
        return QDialog::eventFilter(watched, event);
    // The handled key is consumed even if the action fails, so the focused control does not react
    // to it a second time.
    vx::guarded(acao);
    return true;
}

// Has to run before other code can open this form by its class name.
void registerWindows_UfrmPG_Terceiro_Credito()
{
    vx::registerWindow<TfrmPG_Terceiro_Credito>(QStringLiteral("TfrmPG_Terceiro_Credito"));
}
