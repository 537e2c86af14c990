/*
 * Edits the tax flags of one third party directly on its PG_Terceiro row and records who changed
 * them and when. A table of groups drives the building of the window, so each group gets its flag,
 * date and responsible in the same way. btnAlterarClick remembers the flags before the edit, and
 * btnConfirmarClick compares against them to choose the stamp, saves, passes the change on and
 * closes. Regra_Percentual_Insumos ties the last flag to the percentage of inputs during all of
 * this. The data source's autoEdit is on only between edit and confirm or cancel.
 */
#include "client/registers/UfrmPG_Terceiro_Suspensao_IPI.h"

#include "client/registers/Barra_Alteracao.h"
#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Consultas.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/UfrmShow_Message.h"
#include "client/shell/Verificacoes.h"

#include "platform/dataset/Field.h"
#include "platform/format/SqlValue.h"
#include "platform/system/Clock.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FieldForm.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/WindowRegistry.h"
#include "platform/widgets/PublicFields.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QShowEvent>
#include <QToolButton>

namespace {

// The read-only "Responsável Alteração" of a group.
QLineEdit *Responsavel_Grupo(vx::FieldForm &grupo, const QString &nome)
{
    // A plain edit rather than a bound one, because the row holds only the id of the responsible.
    // Mostrar_Responsaveis looks up the name and writes it here.
    auto *edit = grupo.layout().field<QLineEdit>(QStringLiteral("Responsável Alteração"), nome);
    edit->setReadOnly(true);
    edit->setFocusPolicy(Qt::NoFocus);
    return edit;
}

// The read-only "Data" of a group's stamp.
void Data_Grupo(vx::FieldForm &grupo, vx::Field *campo, const QString &nome)
{
    // The date is bound to its field, so it follows the row without code of its own. Read-only and
    // without focus, it is changed only by the stamp in btnConfirmarClick.
    vx::DBEdit *edit = grupo.edit(campo, nome);
    edit->setReadOnly(true);
    edit->setFocusPolicy(Qt::NoFocus);
}

} // namespace

TfrmPG_Terceiro_Suspensao_IPI::TfrmPG_Terceiro_Suspensao_IPI(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmPG_Terceiro_Suspensao_IPI"));
    setWindowTitle(QStringLiteral("Parâmetros Fiscais para Terceiros"));
    cdsPG_Terceiro_Suspensao_IPI.bind(frmMain->Conexao(), QStringLiteral("Geral"), QStringLiteral("dspPG_Terceiro"));
    // Tells the user the reason for each rejected row. The error count that applyUpdates returns
    // is what btnConfirmarClick acts on afterwards.
    cdsPG_Terceiro_Suspensao_IPI.onReconcileError = [](vx::ClientDataSet &, const vx::ReconcileError &e) { vx::information(e.message); };
    dsPG_Terceiro_Suspensao_IPI.setDataSet(&cdsPG_Terceiro_Suspensao_IPI);
    dsPG_Terceiro_Suspensao_IPI.setAutoEdit(false);

    vx::FormBuilder janela(this);
    const Barra_Alteracao barra = Criar_Barra_Alteracao(
        janela, [this] { btnAlterarClick(); }, [this] { btnConfirmarClick(); }, [this] { btnCancelarClick(); }, [this] { btnSairClick(); });
    btnAlterar = barra.btnAlterar;
    btnConfirmar = barra.btnConfirmar;
    btnCancelar = barra.btnCancelar;
    btnSair = barra.btnSair;

    using vx::FieldType;
    vx::FieldForm form(janela, dsPG_Terceiro_Suspensao_IPI);
    form.field({"ID_Terceiro", "Código", FieldType::Integer, 0, vx::Hidden});
    auto sim_nao = [](const char *nome, const char *rotulo) {
        return vx::FieldDecl(nome, rotulo, FieldType::FixedString, 1);
    };
    vx::Field *dataIPI = form.field({"Data_Modif_Suspensao_IPI", "Data", FieldType::DateTime});
    form.field({"ID_Resp_Modif_Suspensao_IPI", "Responsável", FieldType::Integer, 0, vx::Hidden});

    // A fiscal group: its flag, and the date and responsible of its stamp (Carimbo: the
    // suffix of the stamp's columns; the IPI stamp is declared once and shown in both IPI groups).
    struct Grupo {
        const char *nome, *titulo, *flag, *rotulo, *carimbo;
        // These are references to the pointer members of the window, so assigning to them in the
        // loop below fills the members themselves.
        vx::DBComboBox *&combo;
        QLineEdit *&responsavel;
    };
    // The order matters: the loop puts the first three entries in the left column and the others
    // in the right one. A null carimbo marks the two groups that share the IPI stamp.
    const Grupo grupos[] = {
        {"IPI_Faturamento", "IPI Faturamento", "Suspensao_IPI_Faturamento", "Suspensão de IPI", nullptr,
         dbcbSuspensao_IPI_Faturamento, edtResp_Modif_IPI_Faturamento},
        {"IPI_Recebimento", "IPI Recebimento", "Suspensao_IPI_Recebimento", "Suspensão de IPI", nullptr,
         dbcbSuspensao_IPI_Recebimento, edtResp_Modif_IPI_Recebimento},
        {"ICMS_Recebimento", "ICMS Recebimento", "Isencao_ICMS_Recebimento", "ICMS Isento/Suspenso", "Isencao_ICMS",
         dbcbIsencao_ICMS_Recebimento, edtResp_Modif_Isencao_ICMS},
        {"ICMS_Serv_Benef", "Suspensão de ICMS sobre Insumos no Serviço de Beneficiamento", "Suspensao_ICMS_Serv_Benef",
         "Suspensão de ICMS", "Suspensao_ICMS_Benef", dbcbSuspensao_ICMS_Serv_Benef, edtResp_Modif_Suspensao_ICMS_Benef},
        {"ICMS_Faturamento", "Suspensão/Diferimento de ICMS Faturamento", "Suspensao_ICMS_Faturamento",
         "Suspensão/Diferimento de ICMS", "Suspensao_ICMS_Fat", dbcbSuspensao_ICMS_Faturamento, edtResp_Modif_Suspensao_ICMS_Fat},
    };
    // Two columns of groups, the IPI and the ICMS of receiving beside the others, so that the
    // window fits the screen.
    auto colunas = form.row();
    vx::FieldForm esquerda(colunas.layout().add<QWidget>(QStringLiteral("pnlRecebimento")), dsPG_Terceiro_Suspensao_IPI);
    vx::FieldForm direita(colunas.layout().add<QWidget>(QStringLiteral("pnlBeneficiamento")), dsPG_Terceiro_Suspensao_IPI);
    for (vx::FieldForm *coluna : {&esquerda, &direita})
        coluna->layout().container()->layout()->setContentsMargins(0, 0, 0, 0);
    int posicao = 0;
    for (const Grupo &g : grupos) {
        const QString nome = QString::fromLatin1(g.nome);
        // Positions 0, 1 and 2 go left, 3 and 4 go right. The title is read as UTF-8 because it
        // can hold accented letters, while the names used for objects and columns are plain ASCII.
        auto grupo = (posicao++ < 3 ? esquerda : direita).group(QStringLiteral("grp") + nome, QString::fromUtf8(g.titulo));
        g.combo = grupo.yesNo(sim_nao(g.flag, g.rotulo));
        if (g.carimbo) {
            const QString carimbo = QString::fromLatin1(g.carimbo);
            // The suffix completes the column names: "Isencao_ICMS" gives Data_Modif_Isencao_ICMS
            // and ID_Resp_Modif_Isencao_ICMS. btnConfirmarClick composes the same names when it
            // writes the stamp, so the suffixes there must agree with the table.
            Data_Grupo(grupo, grupo.field({QStringLiteral("Data_Modif_") + carimbo, QStringLiteral("Data"), FieldType::DateTime}), {});
            grupo.field({QStringLiteral("ID_Resp_Modif_") + carimbo, QStringLiteral("Responsável"), FieldType::Integer, 0, vx::Hidden});
            g.responsavel = Responsavel_Grupo(grupo, QStringLiteral("edtResp_Modif_") + carimbo);
        } else {
            // Two edits show the same date field, so each is named after its group, for example
            // dbedtData_Modif_Suspensao_IPI_Faturamento.
            Data_Grupo(grupo, dataIPI, QStringLiteral("dbedtData_Modif_Suspensao_") + nome);
            g.responsavel = Responsavel_Grupo(grupo, QStringLiteral("edtResp_Modif_") + nome);
        }
    }

    auto retorno = direita.group(QStringLiteral("grpRetorno_Beneficiamento"), QStringLiteral("Retorno de Beneficiamento"));
    dbcbRet_Beneficiamento_em_Duas_NFs =
        retorno.yesNo(sim_nao("Ret_Beneficiamento_em_Duas_NFs", "Exigir Retorno em Duas Notas Fiscais"));
    auto percentual = retorno.row();
    vx::Field *perc = percentual.field({"Ret_Beneficiamento_Perc_Insumos", "Percentual de Insumos Utilizados no Beneficiamento",
                                        FieldType::BCD});
    perc->setPrecision(6, 2);
    perc->setDisplayFormat(QStringLiteral("##0.00"));
    dbcalcRet_Beneficiamento_Perc_Insumos = percentual.calc(perc);
    percentual.layout().label(QStringLiteral("lblPercentual"), QStringLiteral("%"));
    dbcbRet_Beneficiamento_ICMS_Devido =
        retorno.yesNo(sim_nao("Ret_Beneficiamento_ICMS_Devido", "ICMS Devido pelo Retorno da Matéria-Prima"));
    esquerda.stretch();
    direita.stretch();
    form.stretch();

    // dbcbRet_Beneficiamento_ICMS_Devido is left out of this list on purpose: whether it is
    // enabled depends on the percentage as well as on the edit, and Regra_Percentual_Insumos
    // decides that.
    Controles_de_Edicao_ = {dbcbSuspensao_IPI_Faturamento,     dbcbSuspensao_IPI_Recebimento,    dbcbIsencao_ICMS_Recebimento,
                            dbcbSuspensao_ICMS_Serv_Benef,      dbcbSuspensao_ICMS_Faturamento,   dbcbRet_Beneficiamento_em_Duas_NFs,
                            dbcalcRet_Beneficiamento_Perc_Insumos};
    // Every change of the percentage of inputs, typed or set, applies the rule at once.
    perc->onChange = [this](vx::Field &) { Regra_Percentual_Insumos(Editando()); };
    // Has to be the last step, since it works on the list of controls and the four buttons filled
    // in above.
    Habilitar_Edicao(false);
}

void TfrmPG_Terceiro_Suspensao_IPI::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The row is loaded on the first show only. Hiding and showing the window again must not
    // reopen the dataset, which would lose an edit in progress.
    if (event->spontaneous() || Aberto_)
        return;
    Aberto_ = true;
    vx::takeProperty(this, "ID_Terceiro_Selecionado", ID_Terceiro_Selecionado);
    Reabrir_Tabela(cdsPG_Terceiro_Suspensao_IPI,
                   QStringLiteral("Select *  From PG_Terceiro  Where ID_Terceiro = ") + vx::sqlNumber(ID_Terceiro_Selecionado));
    Mostrar_Responsaveis();
    // The constructor's call of the rule returned early because the dataset was not open yet, so
    // the combo gets its proper state here. Passing false keeps the mere opening from changing the
    // row.
    Regra_Percentual_Insumos(false);
}

// Reads the current row, so during an edit it gives the values already written by the controls.
// The comparison in btnConfirmarClick relies on that.
QString TfrmPG_Terceiro_Suspensao_IPI::Flag(const char *Campo) const
{
    return cdsPG_Terceiro_Suspensao_IPI.fieldByName(QString::fromLatin1(Campo))->asString();
}

void TfrmPG_Terceiro_Suspensao_IPI::Mostrar_Responsaveis()
{
    auto nome = [this](const char *campo) {
        const vx::ClientDataSet &ds = cdsPG_Terceiro_Suspensao_IPI;
        // With no row or no responsible recorded the name stays empty and no lookup is made.
        const vx::Field *f = ds.isEmpty() ? nullptr : ds.fieldByName(QString::fromLatin1(campo));
        return !f || f->isNull() ? QString() : Retornar_Descricao_Entidade(int(f->asInteger()));
    };
    // One lookup serves both IPI groups, as they share a stamp.
    const QString ipi = nome("ID_Resp_Modif_Suspensao_IPI");
    edtResp_Modif_IPI_Faturamento->setText(ipi);
    edtResp_Modif_IPI_Recebimento->setText(ipi);
    edtResp_Modif_Isencao_ICMS->setText(nome("ID_Resp_Modif_Isencao_ICMS"));
    edtResp_Modif_Suspensao_ICMS_Benef->setText(nome("ID_Resp_Modif_Suspensao_ICMS_Benef"));
    edtResp_Modif_Suspensao_ICMS_Fat->setText(nome("ID_Resp_Modif_Suspensao_ICMS_Fat"));
}

void TfrmPG_Terceiro_Suspensao_IPI::Regra_Percentual_Insumos(bool Forcar_Nao)
{
    vx::ClientDataSet &ds = cdsPG_Terceiro_Suspensao_IPI;
    if (!ds.active() || ds.isEmpty())
        return;
    const vx::Field *perc = ds.fieldByName(QStringLiteral("Ret_Beneficiamento_Perc_Insumos"));
    // Only exactly 100 counts as all inputs, and a null percentage does not. During an edit, going
    // from 100 to 99.5 with the flag at "S" writes "N" and disables the combo. Going back to 100
    // enables it again but leaves the "N" for the user to change.
    const bool todos = !perc->isNull() && perc->asDecimal() == vx::Decimal(100);
    // The flag is written only when it differs from "N", so a row that already follows the rule is
    // not marked as changed.
    if (!todos && Forcar_Nao && Flag("Ret_Beneficiamento_ICMS_Devido") != QLatin1String("N"))
        ds.fieldByName(QStringLiteral("Ret_Beneficiamento_ICMS_Devido"))->setAsString(QStringLiteral("N"));
    dbcbRet_Beneficiamento_ICMS_Devido->setEnabled(Editando() && todos);
}

void TfrmPG_Terceiro_Suspensao_IPI::Habilitar_Edicao(bool Habilitar)
{
    for (QWidget *w : Controles_de_Edicao_)
        w->setEnabled(Habilitar);
    // The bar is put together again from the four buttons just to switch their state. The callers
    // set autoEdit before calling this method, and the rule after it gets false, so switching the
    // controls never writes to the row.
    Barra_Alteracao{btnAlterar, btnConfirmar, btnCancelar, btnSair}.Editando(Habilitar);
    Regra_Percentual_Insumos(false);
}

void TfrmPG_Terceiro_Suspensao_IPI::btnAlterarClick()
{
    vx::ClientDataSet &ds = cdsPG_Terceiro_Suspensao_IPI;
    // A second call during an edit must stop here, or the remembered flags below would be
    // overwritten with values already changed and the change would get no stamp.
    if (Editando() || !ds.active() || ds.isEmpty())
        return;
    Suspensao_IPI_Faturamento_Anterior = Flag("Suspensao_IPI_Faturamento");
    Suspensao_IPI_Recebimento_Anterior = Flag("Suspensao_IPI_Recebimento");
    Isencao_ICMS_Recebimento_Anterior = Flag("Isencao_ICMS_Recebimento");
    Suspensao_ICMS_Insumo_Servico_Beneficiamento_Anterior = Flag("Suspensao_ICMS_Serv_Benef");
    Suspensao_ICMS_Faturamento_Anterior = Flag("Suspensao_ICMS_Faturamento");
    dsPG_Terceiro_Suspensao_IPI.setAutoEdit(true);
    Habilitar_Edicao(true);
    // Comes after Habilitar_Edicao because a disabled control cannot take the focus.
    dbcbSuspensao_IPI_Faturamento->setFocus();
}

void TfrmPG_Terceiro_Suspensao_IPI::btnConfirmarClick()
{
    if (!Editando())
        return;
    // Pressing a toolbar button need not move the focus, so a value may still be only in the
    // control being typed in. It is written now, and if the control refuses it, nothing is saved
    // and the edit goes on.
    if (auto *bound = dynamic_cast<vx::FieldBound *>(focusWidget()); bound && !bound->commit())
        return;
    vx::ClientDataSet &ds = cdsPG_Terceiro_Suspensao_IPI;

    // Only the first changed group, in this order, gets a new stamp.
    const char *grupo = nullptr;
    // Either IPI flag leads to the same stamp. For example, if Suspensao_IPI_Recebimento and
    // Suspensao_ICMS_Faturamento both change in one edit, only the IPI date and responsible are
    // written. The fields of the Retorno de Beneficiamento group are not compared, so changing
    // them alone leaves all stamps as they were.
    if (Flag("Suspensao_IPI_Faturamento") != Suspensao_IPI_Faturamento_Anterior
        || Flag("Suspensao_IPI_Recebimento") != Suspensao_IPI_Recebimento_Anterior)
        grupo = "Suspensao_IPI";
    else if (Flag("Isencao_ICMS_Recebimento") != Isencao_ICMS_Recebimento_Anterior)
        grupo = "Isencao_ICMS";
    else if (Flag("Suspensao_ICMS_Serv_Benef") != Suspensao_ICMS_Insumo_Servico_Beneficiamento_Anterior)
        grupo = "Suspensao_ICMS_Benef";
    else if (Flag("Suspensao_ICMS_Faturamento") != Suspensao_ICMS_Faturamento_Anterior)
        grupo = "Suspensao_ICMS_Fat";
    if (grupo) {
        // A field can be set only while the row is in edit state, which it may not be at this
        // point.
        if (!ds.isEditing())
            ds.edit();
        ds.fieldByName(QStringLiteral("Data_Modif_") + QString::fromLatin1(grupo))->setAsDateTime(vx::now());
        ds.fieldByName(QStringLiteral("ID_Resp_Modif_") + QString::fromLatin1(grupo))->setAsInteger(frmMain->Entidade_Atual);
    }

    // Zero means that no error is tolerated. On failure autoEdit stays on and the controls stay
    // enabled, so the user can correct the values and confirm again, or cancel.
    if (ds.applyUpdates(0) > 0) {
        vx::information(QStringLiteral("Impossível efetuar alterações"));
        return;
    }
    // The row is read back from the server before the names are shown, so the window reflects what
    // was stored.
    ds.refreshRecord();
    dsPG_Terceiro_Suspensao_IPI.setAutoEdit(false);
    Habilitar_Edicao(false);
    Mostrar_Responsaveis();
    Mostrar_Mensagem_Aguarde();
    // The row is already saved and the edit closed by now. If this step throws, the save is not
    // undone, the wait message is hidden, and the exception skips the last update and accept, so
    // the window stays open.
    try {
        Atualizar_Terceiro_nas_Outras_Filiais(ID_Terceiro_Selecionado, false);
    } catch (...) {
        Esconder_Mensagem_Aguarde();
        throw;
    }
    Esconder_Mensagem_Aguarde();
    Atualizar_Responsavel_Ultima_Alteracao_Terceiro(ID_Terceiro_Selecionado, frmMain->Entidade_Atual);
    accept();
}

void TfrmPG_Terceiro_Suspensao_IPI::btnCancelarClick()
{
    if (!Editando())
        return;
    // Drops everything not yet saved, including a stamp written by a confirm that failed. The
    // names of the responsibles need no refresh, because they change only after a successful save.
    cdsPG_Terceiro_Suspensao_IPI.cancelUpdates();
    dsPG_Terceiro_Suspensao_IPI.setAutoEdit(false);
    Habilitar_Edicao(false);
}

void TfrmPG_Terceiro_Suspensao_IPI::btnSairClick()
{
    // The window does not close during an edit; the user has to confirm or cancel first.
    if (Editando())
        return;
    dsPG_Terceiro_Suspensao_IPI.setAutoEdit(false);
    reject();
}

// Escape cancels an edit instead of closing the window over it.
void TfrmPG_Terceiro_Suspensao_IPI::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && Editando()) {
        vx::guarded([this] { btnCancelarClick(); });
        // Marks the key as handled and returns, so QDialog does not get it and reject the window.
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void registerWindows_UfrmPG_Terceiro_Suspensao_IPI()
{
    // Openers pass this same text to the registry, and hand over the third party through the
    // ID_Terceiro_Selecionado property read at the first show.
    vx::registerWindow<TfrmPG_Terceiro_Suspensao_IPI>(QStringLiteral("TfrmPG_Terceiro_Suspensao_IPI"));
}
