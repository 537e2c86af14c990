/*
 * Lets a user register purchase requisitions and move them through approval. Records are edited
 * through the base class handlers, while finalising, approving, reproving and returning go to the
 * server as XML commands, after which the list is reopened. Mostrar_Requisicao_Atual is the common
 * refresh: it loads the items, then the names of the two people, then sets the workflow buttons.
 * Reabrindo_ holds that refresh back while the code itself moves the cursor. cdsResponsaveis is
 * shared by the person lookups, so it holds just the last person loaded.
 */
#include "client/purchasing/UfrmCO_Requisicao.h"

#include "client/shell/Agora_em_Segundos.h"
#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Consultas.h"
#include "client/shell/EMail.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/XML_Comandos.h"

#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"
#include "platform/system/Clock.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/WindowRegistry.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace {

// Group handed to Procurar_Responsavel when another approver is chosen. It has nothing to do with
// the requisition status 3 tested elsewhere in this file.
constexpr int kRQ_Grupo_Aprovadores = 3;

// These edits are not bound to a dataset: the requisition stores just the person's ID, so the
// handlers write the name here after looking it up. They stay disabled because typing in them
// would change nothing in the record.
QLineEdit *rqNome(vx::FormBuilder &linha, const QString &rotulo, const QString &nome, int largura)
{
    auto *e = linha.field<QLineEdit>(rotulo, nome);
    e->setEnabled(false);
    e->setFixedWidth(largura);
    return e;
}

// The button starts disabled and stays so until Habilitar_Botoes finds a requisition, a status and
// a user that allow its action.
QToolButton *rqImagem(vx::FormBuilder &linha, const QString &nome, const char *icone, const QString &dica)
{
    auto *b = linha.add<QToolButton>(nome, nullptr, dica);
    b->setIcon(vx::icon(QString::fromLatin1(icone)));
    vx::setHint(b, dica);
    b->setEnabled(false);
    return b;
}

} // namespace

// Builds the fields, the controls and the item grid, and opens the list last, since opening it can
// fire handlers that touch those controls.
TfrmCO_Requisicao::TfrmCO_Requisicao(QWidget *owner) : TfrmPadraoCadastro(owner)
{
    setObjectName(QStringLiteral("frmCO_Requisicao"));
    setWindowTitle(QStringLiteral("Cadastro de Requisições de Compra"));
    using FT = vx::FieldType;
    auto form = Formulario(cdsCO_Requisicao);
    auto *id = form.field({"ID_Requisicao", "Requisição", FT::AutoInc, 0, vx::ReadOnly});
    form.field({"ID_Empresa", "Empresa", FT::Integer, 0, vx::Hidden});
    auto *inclusao = form.field({"Data_Inclusao", "Data de Inclusão", FT::DateTime});
    inclusao->setDisplayFormat(QStringLiteral("dd/mm/yyyy hh:nn:ss"));
    // Both people are kept as hidden IDs; the user sees their names through the unbound edits
    // filled from Carregar_Responsavel.
    form.field({"ID_Resp_Requisicao", "Requisitante", FT::Integer, 0, vx::Hidden});
    form.field({"ID_Resp_Aprovacao_Requisicao", "Aprovador", FT::Integer, 0, vx::Hidden});
    auto *aprovacao = form.field({"Data_Aprovacao_Requisicao", "Data de Aprovação", FT::DateTime, 0, vx::ReadOnly});
    aprovacao->setDisplayFormat(QStringLiteral("dd/mm/yyyy hh:nn:ss"));
    auto *status = form.field({"ID_Status_Requisicao", "Status Requisição", FT::Integer});
    auto *geral = form.field({"Descricao_Geral_Requisicao", "Observação Geral", FT::String, 100, vx::Required});

    // The status table is opened here because the lookup built below takes its descriptions from
    // it.
    Abrir_Tabela(cdsStatus_Requisicao, QStringLiteral("SCO"), QStringLiteral("dspCO_Status_Requisicao"),
                 QStringLiteral("Select * From CO_Status_Requisicao"));
    // Only bound here, not opened: each call of Carregar_Responsavel opens it with its own
    // condition.
    cdsResponsaveis.bind(frmMain->Conexao(), QStringLiteral("Geral"), QStringLiteral("dspCA_Entidade"));

    auto l1 = form.row();
    auto *dbedID = l1.edit(id, QStringLiteral("edtRequisicao"));
    dbedID->setFixedWidth(80);
    dbedID->setEnabled(false);
    auto *dbedInclusao = l1.edit(inclusao, QStringLiteral("dbedtData_Inclusao"));
    dbedInclusao->setFixedWidth(150);
    dbedInclusao->setEnabled(false);
    edtResponsavel_Aquisicao = rqNome(l1.layout(), QStringLiteral("Responsável Requisição"), QStringLiteral("edtResponsavel_Aquisicao"), 240);
    dblkpStatus_Requisicao = l1.lookup(status, cdsStatus_Requisicao, QStringLiteral("ID_Status_Requisicao"),
                                       QStringLiteral("Descricao_Status_Requisicao"), QStringLiteral("dblkpStatus_Requisicao"));
    dblkpStatus_Requisicao->setFixedWidth(190);
    // The status is shown but not chosen by hand: an insertion sets 1, and the workflow buttons
    // ask the server to act on the requisition.
    dblkpStatus_Requisicao->setEnabled(false);
    l1.stretch();

    auto l2 = form.row();
    dbeObservacao_Geral = l2.edit(geral, QStringLiteral("dbeObservacao_Geral"));
    dbeObservacao_Geral->setMinimumWidth(620);
    l2.stretch();

    // The items, read-only here (the item window keeps them).
    vx::declareFields(cdsRequisicao_Item, {{"ID_Requisicao", "Requisição", FT::Integer, 0, vx::Hidden},
                                           {"ID_Requisicao_Item", "Item", FT::Integer},
                                           {"ID_Empresa", "Empresa", FT::Integer, 0, vx::Hidden},
                                           {"ID_Produto", "Produto", FT::Integer, 0, vx::Hidden},
                                           {"ID_Centro_Custo", "Centro de Custo", FT::Integer, 0, vx::Hidden},
                                           {"Descricao_Item", "Descrição Item", FT::String, 80},
                                           {"Quantidade_Necessaria", "Quantidade", FT::BCD, 18},
                                           {"Codigo_Unidade", "Unid.", FT::String, 3},
                                           {"Prazo_Requisicao_Item", "Prazo Requisição", FT::DateTime},
                                           {"Status_Requisicao_Item", "Status Item", FT::String, 50},
                                           {"Descricao_Abrev_CC", "C.Custo", FT::String, 10},
                                           {"Observacao_Aplicacao_Item", "Observação", FT::String, 100}});
    vx::Field *quantidade = cdsRequisicao_Item.fieldByName(QStringLiteral("Quantidade_Necessaria"));
    // Three decimals, matching the display format here and the format used for the quantities in
    // the notice text.
    quantidade->setPrecision(18, 3);
    quantidade->setDisplayFormat(QStringLiteral("####0.000"));
    cdsRequisicao_Item.fieldByName(QStringLiteral("Prazo_Requisicao_Item"))->setDisplayFormat(QStringLiteral("dd/mm/yyyy"));
    // Bound without a select; Abrir_Itens supplies one for the requisition on screen each time it
    // is shown.
    cdsRequisicao_Item.bind(frmMain->Conexao(), QStringLiteral("SCO"), QStringLiteral("dspCO_Requisicao_ITem"));
    dsRequisicao_Item.setDataSet(&cdsRequisicao_Item);
    auto l3 = form.row();
    dbgRequisicao_Item = l3.layout().add<vx::DBGrid>(QStringLiteral("dbgRequisicao_Item"), new vx::DBGrid(&dsRequisicao_Item),
                                                     QStringLiteral("Itens"));
    dbgRequisicao_Item->setReadOnly(true);
    dbgRequisicao_Item->setMinimumHeight(160);
    dbgRequisicao_Item->setColumns({{.fieldName = QStringLiteral("ID_Requisicao_Item"), .width = 40},
                                    {.fieldName = QStringLiteral("Descricao_Item"), .width = 280},
                                    {.fieldName = QStringLiteral("Quantidade_Necessaria"), .width = 80},
                                    {.fieldName = QStringLiteral("Codigo_Unidade"), .width = 40},
                                    {.fieldName = QStringLiteral("Prazo_Requisicao_Item"), .width = 90},
                                    {.fieldName = QStringLiteral("Status_Requisicao_Item"), .width = 90},
                                    {.fieldName = QStringLiteral("Descricao_Abrev_CC"), .width = 70},
                                    {.fieldName = QStringLiteral("Observacao_Aplicacao_Item"), .width = 200}});
    // The grid is read-only, so a double click is the way from here to the window that edits the
    // items.
    dbgRequisicao_Item->onDoubleClick = [this] { dbgRequisicao_ItemDblClick(); };

    auto l4 = form.row();
    auto grupo = l4.group(QStringLiteral("gbAprovacao"), QStringLiteral("Aprovação"));
    // The cast is unchecked and relies on the group's container being a QGroupBox.
    gbAprovacao = static_cast<QGroupBox *>(grupo.layout().container());
    auto linhaForm = grupo.row();
    vx::FormBuilder &linha = linhaForm.layout();
    edtResponsavel_Aprovacao = rqNome(linha, QStringLiteral("Responsável Aprovação"), QStringLiteral("edtResponsavel_Aprovacao"), 240);
    btnProcura_Outro_Responsavel = linha.add<QToolButton>(QStringLiteral("btnProcura_Outro_Responsavel"), nullptr,
                                                          QStringLiteral("Escolher outro Responsável pela Aprovação"));
    btnProcura_Outro_Responsavel->setText(QStringLiteral("..."));
    btnProcura_Outro_Responsavel->setEnabled(false);
    auto *dbedAprovacao = linhaForm.edit(aprovacao, QStringLiteral("DBedtData_Aprovacao"));
    dbedAprovacao->setFixedWidth(150);
    dbedAprovacao->setEnabled(false);
    btnAprova_Requisicao = rqImagem(linha, QStringLiteral("btnAprova_Requisicao"), "aprovar", QStringLiteral("Aprovar Requisição"));
    btnReprovar_Requisicao = rqImagem(linha, QStringLiteral("btnReprovar_Requisicao"), "reprovar", QStringLiteral("Reprovar Requisição"));
    btnDevolver_ao_Remetente = rqImagem(linha, QStringLiteral("btnDevolver_ao_Remetente"), "devolver", QStringLiteral("Devolver ao Remetente"));
    linha.stretch();
    btnFinalizar = l4.layout().button(QStringLiteral("btnFinalizar"), QStringLiteral("Finalizar Requisição"), [this] { btnFinalizarClick(); });
    // Hidden rather than just disabled; Habilitar_Botoes shows it to the requisitioner when the
    // requisition can be finalised.
    btnFinalizar->setVisible(false);
    l4.stretch();

    vx::onClick(btnProcura_Outro_Responsavel, [this] { btnProcura_Outro_ResponsavelClick(); });
    vx::onClick(btnAprova_Requisicao, [this] { btnAprova_RequisicaoClick(); });
    vx::onClick(btnReprovar_Requisicao, [this] { btnReprovar_RequisicaoClick(); });
    vx::onClick(btnDevolver_ao_Remetente, [this] { btnDevolver_ao_RemetenteClick(); });

    // Moving to another requisition refreshes items, names and buttons. The flag skips this for
    // moves made by the code, which would otherwise run the queries for rows the user never stops
    // at.
    cdsCO_Requisicao.afterScroll = [this](vx::ClientDataSet &) {
        if (!Reabrindo_)
            Mostrar_Requisicao_Atual();
    };
    Atalhos_Somente_Habilitados = true;
    // Opening the list may scroll, so the refresh is held back and done once, explicitly, when the
    // list is ready.
    Reabrindo_ = true;
    Abrir_Cadastro(QStringLiteral("SCO"), QStringLiteral("dspCO_Requisicao"), Selecao_Padrao());
    Reabrindo_ = false;
    Mostrar_Requisicao_Atual();
}

// Compares the user with the purchasing officer set in the company's parameters. The officer gets
// the company's requisitions in status 3. Anyone else, say user 7, gets those where he is the
// requisitioner in status 1 or 2, plus those where he is the approver in status 2. Status 1 is
// left out of the second half, so an approver does not see requisitions still being entered by
// others.
QString TfrmCO_Requisicao::Selecao_Padrao() const
{
    const QString empresa = vx::sqlNumber(frmMain->Empresa_Atual);
    const QString usuario = vx::sqlNumber(frmMain->Entidade_Atual);
    const QString comprador = Select_Generico_Valor_SCO(
        QStringLiteral("Select ID_Resp_Compra_Improdutiva From CO_Parametro Where ID_Empresa = ") + empresa);
    QString sentenca = QStringLiteral("Select *  From CO_Requisicao  Where ID_Empresa = ") + empresa;
    // A blank or non-numeric parameter counts as 0, so it does not match a user with a real ID.
    if (vx::strToIntDef(comprador.trimmed(), 0) == frmMain->Entidade_Atual)
        return sentenca + QStringLiteral("    and ID_Status_Requisicao in (3)");
    // One arg call fills both places marked %1. The outer parentheses keep the "or" inside the
    // company condition; without them the second half would bring requisitions of other companies.
    return sentenca + QStringLiteral("    and ((ID_Resp_Requisicao = %1 and ID_Status_Requisicao in (1, 2))"
                                     " or (ID_Resp_Aprovacao_Requisicao = %1 and ID_Status_Requisicao in (2)))")
                          .arg(usuario);
}

// Lets callers read a column without testing the dataset first. Since 0 stands for closed, empty
// and null alike, callers treat it as "no ID" and compare with > 0 where that matters. Coluna has
// to name an existing field, as the pointer is used directly.
int TfrmCO_Requisicao::Campo(const char *Coluna) const
{
    if (!cdsCO_Requisicao.active() || cdsCO_Requisicao.isEmpty())
        return 0;
    const vx::Field *f = cdsCO_Requisicao.fieldByName(QString::fromLatin1(Coluna));
    return f->isNull() ? 0 : int(f->asInteger());
}

// Condicao goes into the select as raw SQL after "Where", so callers must build it from literals
// and vx::sqlNumber. The row found stays current in cdsResponsaveis until the next call, which is
// how btnIncluirClick gets the superior's ID as well as the name.
QString TfrmCO_Requisicao::Carregar_Responsavel(const QString &Condicao)
{
    Sentenca_SQL = QStringLiteral("Select Descricao_Entidade, ID_Entidade, Login_Entidade, Possui_Correio_Interno, Endereco_EMail_Externo"
                                  "  From CA_Entidade  Where ") + Condicao;
    Reabrir_Tabela(cdsResponsaveis, Sentenca_SQL);
    if (cdsResponsaveis.isEmpty())
        return {};
    return cdsResponsaveis.fieldByName(QStringLiteral("Descricao_Entidade"))->asString().trimmed();
}

// ---- Showing a requisition ----

void TfrmCO_Requisicao::Mostrar_Requisicao_Atual()
{
    // The items come first because Habilitar_Botoes, at the end, tests whether there are any.
    Abrir_Itens();
    // During an insertion the names are left alone: btnIncluirClick sets them itself, and the new
    // record may not hold the IDs yet.
    if (cdsCO_Requisicao.state() != vx::DataSetState::Insert) {
        // An ID of 0 empties the edit without a query, so a requisition with no approver does not
        // keep the name from the previous one.
        ID_Responsavel_Aprovacao = Campo("ID_Resp_Aprovacao_Requisicao");
        ID_Responsavel_Aquisicao = Campo("ID_Resp_Requisicao");
        edtResponsavel_Aprovacao->setText(
            ID_Responsavel_Aprovacao > 0 ? Carregar_Responsavel(QStringLiteral("ID_Entidade = ") + vx::sqlNumber(ID_Responsavel_Aprovacao))
                                         : QString());
        edtResponsavel_Aquisicao->setText(
            ID_Responsavel_Aquisicao > 0 ? Carregar_Responsavel(QStringLiteral("ID_Entidade = ") + vx::sqlNumber(ID_Responsavel_Aquisicao))
                                         : QString());
    }
    Habilitar_Botoes();
}

// Reads the items of the current requisition with their texts already resolved. The outer join
// keeps items without a product, such as services, whose typed description then takes the place of
// the product's. Status and cost centre come from subselects, so a missing match leaves a null in
// the column instead of dropping the item.
void TfrmCO_Requisicao::Abrir_Itens()
{
    // With no requisition, or one whose number is still null, Campo gives 0 and the select asks
    // for requisition 0, replacing the items shown before.
    Reabrir_Tabela(cdsRequisicao_Item,
                   QStringLiteral("Select A.ID_Requisicao, A.ID_Requisicao_Item, A.ID_Empresa, A.ID_Produto, A.ID_Centro_Custo,"
                                  " A.Quantidade_Necessaria, A.Prazo_Requisicao_Item, A.Observacao_Aplicacao_Item,"
                                  " (Select S.Descricao_Status_Requisicao_Item From CO_Status_Requisicao_Item S"
                                  " Where S.ID_Status_Requisicao_Item = A.ID_Status_Requisicao_Item) as Status_Requisicao_Item,"
                                  " Case When A.ID_Produto Is Null Then A.Descricao_Requisicao_Item Else B.Descricao_Produto End as Descricao_Item,"
                                  " (Select C.Descricao_Abrev_CC From PG_Centro_Custo C Where C.ID_Empresa = A.ID_Empresa"
                                  " and C.ID_Centro_Custo = A.ID_Centro_Custo) as Descricao_Abrev_CC,"
                                  " B.Codigo_Unidade"
                                  "  From CO_Requisicao_Item A"
                                  "  Left Outer Join CE_Produto B On B.ID_Produto = A.ID_Produto"
                                  "  Where A.ID_Requisicao = %1    and A.ID_Empresa = %2"
                                  "  Order By A.ID_Requisicao_Item")
                       .arg(vx::sqlNumber(Campo("ID_Requisicao")), vx::sqlNumber(frmMain->Empresa_Atual)));
}

// Sets the four workflow buttons from the dataset state, the items, the status and the user. With
// items present and nothing being edited, status 1 offers the requisitioner the finalising, status
// 2 offers the approver all three of his buttons, and status 3 leaves him just reproval and
// return. A user who is both requisitioner and approver gets each set in its own status.
void TfrmCO_Requisicao::Habilitar_Botoes()
{
    // An open insertion or edit turns all four off, so no command is sent about a record whose
    // changes are not saved.
    const bool navegando = cdsCO_Requisicao.state() == vx::DataSetState::Browse && !cdsCO_Requisicao.isEmpty();
    // A requisition without items cannot be finalised, approved, reproved or returned from this
    // window.
    const bool itens = cdsRequisicao_Item.active() && !cdsRequisicao_Item.isEmpty();
    const int status = Campo("ID_Status_Requisicao");
    const int usuario = frmMain->Entidade_Atual;
    const bool aprovador = navegando && itens && Campo("ID_Resp_Aprovacao_Requisicao") == usuario;
    btnFinalizar->setVisible(navegando && itens && status == 1 && Campo("ID_Resp_Requisicao") == usuario);
    btnAprova_Requisicao->setEnabled(aprovador && status == 2);
    btnReprovar_Requisicao->setEnabled(aprovador && (status == 2 || status == 3));
    btnDevolver_ao_Remetente->setEnabled(aprovador && (status == 2 || status == 3));
}

// Reopens the list with Sentenca_SQL_Atual and returns to the given requisition; 0 means no
// particular one. Callers must read the requisition number before calling, because the reopening
// loses the current row.
void TfrmCO_Requisicao::Reabrir_na_Requisicao(int Requisicao)
{
    Reabrindo_ = true;
    try {
        Reabrir_Tabela(cdsCO_Requisicao, Sentenca_SQL_Atual);
        // The result of the search is not tested: after a command the requisition may no longer
        // belong to the selection, and the cursor then stays where the dataset leaves it.
        if (Requisicao > 0)
            cdsCO_Requisicao.locate(QStringLiteral("ID_Requisicao"), vx::Value(qint64(Requisicao)));
    } catch (...) {
        // The flag must be lowered on failure too, or later scrolling would no longer refresh the
        // window. The exception goes on to the caller.
        Reabrindo_ = false;
        throw;
    }
    Reabrindo_ = false;
    Mostrar_Requisicao_Atual();
}

// ---- Register ----

void TfrmCO_Requisicao::btnIncluirClick()
{
    // Noted before the base class starts the insertion, because afterwards the current row is the
    // new one. btnconfirmarClick uses it to go back when the insertion is not saved.
    ID_Requisicao_Atual = Campo("ID_Requisicao");
    TfrmPadraoCadastro::btnIncluirClick();
    // The base class may not have begun an insertion; filling in the fields would then alter the
    // requisition on screen.
    if (cdsCO_Requisicao.state() != vx::DataSetState::Insert)
        return;
    Inclusao_Requisicao = true;
    dbeObservacao_Geral->setFocus();
    const auto definir = [this](const char *coluna, qint64 valor) {
        cdsCO_Requisicao.fieldByName(QString::fromLatin1(coluna))->setAsInteger(valor);
    };
    // Company, date, requisitioner and status are not editable on the form, so they have to be
    // filled in here.
    definir("ID_Empresa", frmMain->Empresa_Atual);
    const QDateTime agora = Agora_em_Segundos();
    cdsCO_Requisicao.fieldByName(QStringLiteral("Data_Inclusao"))->setAsDateTime(agora);
    definir("ID_Resp_Requisicao", frmMain->Entidade_Atual);
    definir("ID_Status_Requisicao", 1);
    ID_Responsavel_Aquisicao = frmMain->Entidade_Atual;
    edtResponsavel_Aquisicao->setText(frmMain->Nome_Entidade_Atual);
    // The user's superior is proposed as the approver.
    const QString superior = Carregar_Responsavel(QStringLiteral("ID_Entidade in (Select ID_Entidade_Pai From CA_Entidade Where ID_Entidade = ")
                                                  + vx::sqlNumber(frmMain->Entidade_Atual) + QStringLiteral(")"));
    // Cleared first, so that a user without a superior starts with no approver. In that case the
    // subselect yields a null or no row, the person query comes back empty and the name is "".
    ID_Responsavel_Aprovacao = 0;
    cdsCO_Requisicao.fieldByName(QStringLiteral("ID_Resp_Aprovacao_Requisicao"))->clear();
    if (!cdsResponsaveis.isEmpty()) {
        // Works because cdsResponsaveis still holds the superior just loaded; another call of
        // Carregar_Responsavel in between would put a different person here.
        ID_Responsavel_Aprovacao = int(cdsResponsaveis.fieldByName(QStringLiteral("ID_Entidade"))->asInteger());
        definir("ID_Resp_Aprovacao_Requisicao", ID_Responsavel_Aprovacao);
    }
    edtResponsavel_Aprovacao->setText(superior);
    btnProcura_Outro_Responsavel->setEnabled(true);
    // Takes the previous requisition's items off the grid.
    Abrir_Itens();
    Habilitar_Botoes();
}

// Status 1 and 2 can be altered; any other is refused with a message before the base class opens
// the edit. Inclusao_Requisicao is lowered first, so that confirming is not taken for the end of
// an insertion.
void TfrmCO_Requisicao::btnAlterarClick()
{
    Inclusao_Requisicao = false;
    if (!cdsCO_Requisicao.active() || cdsCO_Requisicao.isEmpty())
        return;
    const int status = Campo("ID_Status_Requisicao");
    if (status != 1 && status != 2) {
        vx::information(QStringLiteral("A alteração só será permitida quando a mesma não estiver finalizada ou aguardando aprovação!"));
        return;
    }
    TfrmPadraoCadastro::btnAlterarClick();
    // The approver can be changed only if the edit really began.
    if (cdsCO_Requisicao.state() == vx::DataSetState::Edit)
        btnProcura_Outro_Responsavel->setEnabled(true);
    Habilitar_Botoes();
}

// After the base class has saved, an insertion needs the list read again, so that the new
// requisition appears as the database holds it. The insertion flag is lowered only in Browse
// state: if the save is refused and the record stays open, the next confirmation still counts as
// an insertion.
void TfrmCO_Requisicao::btnconfirmarClick()
{
    TfrmPadraoCadastro::btnconfirmarClick();
    if (Inclusao_Requisicao && Atualizacao_OK) {
        Reabrindo_ = true;
        Reabrir_Tabela(cdsCO_Requisicao, Sentenca_SQL_Atual);
        Reabrindo_ = false;
    }
    if (cdsCO_Requisicao.state() == vx::DataSetState::Browse) {
        btnProcura_Outro_Responsavel->setEnabled(false);
        // The cursor moves below would each trigger a refresh; the single one at the end replaces
        // them.
        Reabrindo_ = true;
        if (Atualizacao_OK)
            cdsCO_Requisicao.last();
        else
            cdsCO_Requisicao.locate(QStringLiteral("ID_Requisicao"), vx::Value(qint64(ID_Requisicao_Atual)));
        Reabrindo_ = false;
        Inclusao_Requisicao = false;
    }
    Mostrar_Requisicao_Atual();
}

// The base class cancels first, so the refresh reads the requisition that is current afterwards
// and replaces the names left by the abandoned entry.
void TfrmCO_Requisicao::btnCancelarClick()
{
    TfrmPadraoCadastro::btnCancelarClick();
    Inclusao_Requisicao = false;
    btnProcura_Outro_Responsavel->setEnabled(false);
    Mostrar_Requisicao_Atual();
}

// Only status 1 can be deleted. The refresh runs whatever the base class did, as the current row
// may be another one or none.
void TfrmCO_Requisicao::btnExcluirClick()
{
    if (!cdsCO_Requisicao.active() || cdsCO_Requisicao.isEmpty())
        return;
    if (Campo("ID_Status_Requisicao") != 1) {
        vx::information(QStringLiteral("A exclusão de requisições só será permitida quando a mesma não estiver finalizada!"));
        return;
    }
    TfrmPadraoCadastro::btnExcluirClick();
    Mostrar_Requisicao_Atual();
}

// The search window hands its select back in the property Sentenca_SQL. The local variable is
// captured by reference and used right after open returns, so open must have run the callback by
// then. A blank select brings back the user's default list.
void TfrmCO_Requisicao::btnFiltrarClick()
{
    QString sentenca;
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmProcura_CO_Requisicao"), this, {},
                                        [&](QWidget &janela) { sentenca = janela.property("Sentenca_SQL").toString(); });
    // Both copies are set: Reabrir_na_Requisicao reads Sentenca_SQL_Atual, and Sentenca_SQL_Padrao
    // is kept equal to it.
    Sentenca_SQL_Padrao = sentenca.trimmed().isEmpty() ? Selecao_Padrao() : sentenca;
    Sentenca_SQL_Atual = Sentenca_SQL_Padrao;
    Reabrir_na_Requisicao(0);
}

// Puts the chosen approver into the open record; nothing is saved until the user confirms. Outside
// an edit, or without a choice, nothing changes.
void TfrmCO_Requisicao::btnProcura_Outro_ResponsavelClick()
{
    if (!Editando())
        return;
    const int responsavel = Procurar_Responsavel(this, kRQ_Grupo_Aprovadores).ID;
    if (responsavel <= 0)
        return;
    cdsCO_Requisicao.fieldByName(QStringLiteral("ID_Resp_Aprovacao_Requisicao"))->setAsInteger(responsavel);
    ID_Responsavel_Aprovacao = responsavel;
    edtResponsavel_Aprovacao->setText(Carregar_Responsavel(QStringLiteral("ID_Entidade = ") + vx::sqlNumber(responsavel)));
    ID_Responsavel_Aquisicao = Campo("ID_Resp_Requisicao");
    // Loaded after the approver, so cdsResponsaveis ends on the requisitioner, the same order as
    // in Mostrar_Requisicao_Atual.
    edtResponsavel_Aquisicao->setText(Carregar_Responsavel(QStringLiteral("ID_Entidade = ") + vx::sqlNumber(ID_Responsavel_Aquisicao)));
}

// Ignored while a requisition is being edited, since the list is reopened at the end. The values
// go over as window properties, which the item window reads when it is shown.
void TfrmCO_Requisicao::dbgRequisicao_ItemDblClick()
{
    if (Editando() || !cdsCO_Requisicao.active() || cdsCO_Requisicao.isEmpty())
        return;
    const int requisicao = Campo("ID_Requisicao");
    // With no items the window gets 0 and does not look for a particular one, but it still opens
    // so that the first item can be entered.
    const int item = cdsRequisicao_Item.isEmpty() ? 0 : int(cdsRequisicao_Item.fieldByName(QStringLiteral("ID_Requisicao_Item"))->asInteger());
    const int status = Campo("ID_Status_Requisicao");
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmCO_Requisicao_Item"), this, [&](QWidget &janela) {
        janela.setProperty("ID_Requisicao", requisicao);
        janela.setProperty("ID_Requisicao_Item", item);
        janela.setProperty("ID_Status_Requisicao", status);
    });
    // The default selection is built anew, so a filter chosen before does not survive the visit to
    // the items.
    Sentenca_SQL_Padrao = Selecao_Padrao();
    Sentenca_SQL_Atual = Sentenca_SQL_Padrao;
    Reabrir_na_Requisicao(0);
}

// ---- Workflow ----

void TfrmCO_Requisicao::btnFinalizarClick()
{
    if (!vx::confirm(QStringLiteral("Confirma a Finalização da Requisição ?")))
        return;
    // Read before the command because the number is needed again to find the requisition in the
    // reopened list.
    const int requisicao = Campo("ID_Requisicao");
    QDomDocument comando;
    Criar_Raiz_XML(comando, QStringLiteral("finalizar_co_requisicao"));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_requisicao"), QString::number(requisicao));
    const Resposta_Comando r = Executar_Comando(Enviar_Comando_SCO, comando);
    if (!r.Aceito())
        vx::information(r.Recusa);
    // Done after a refusal as well, so the status and the buttons reflect what the server now
    // holds.
    Reabrir_na_Requisicao(requisicao);
}

// Common path of approval, reproval and return. Comando is the root element and Responsavel the
// name of the element that carries the current user. For example, user 7 approving requisition 120
// sends aprovar_co_requisicao with id_requisicao 120 and id_resp_aprovacao 7.
void TfrmCO_Requisicao::Notificar_e_Enviar(const QString &Assunto, const QString &Corpo, int Destinatario, const QString &Comando,
                                           const QString &Responsavel)
{
    const int requisicao = Campo("ID_Requisicao");
    TEMail_Rascunho rascunho;
    rascunho.Assunto = Assunto;
    rascunho.Corpo = Corpo;
    rascunho.Para_Logins = Retornar_Login_Entidade(Destinatario).trimmed();
    rascunho.Assunto_Fixo = true;
    const TEMail_Escrito escrito = Escrever_EMail(this, rascunho);
    // Closing the dialog without sending abandons the whole action: no command goes out and the
    // requisition keeps its status.
    if (!escrito.Enviado())
        return;
    QDomDocument comando;
    Criar_Raiz_XML(comando, Comando);
    Adicionar_Elemento_XML(comando, QStringLiteral("id_requisicao"), QString::number(requisicao));
    Adicionar_Elemento_XML(comando, Responsavel, QString::number(frmMain->Entidade_Atual));
    const Resposta_Comando r = Executar_Comando(Enviar_Comando_SCO, comando);
    // The mail carries the subject and text as the dialog returned them, not the ones proposed, so
    // the user's remarks are included.
    if (r.Aceito())
        Enviar_EMail_Entidades(escrito.Assunto, escrito.Texto, false, false, escrito.Destinatarios({QString::number(Destinatario)}));
    else
        vx::information(r.Recusa);
    Reabrir_na_Requisicao(requisicao);
}

// The notice goes to the officer named by the same parameter that Selecao_Padrao reads, that is,
// to the person whose default list shows the requisitions in status 3.
void TfrmCO_Requisicao::btnAprova_RequisicaoClick()
{
    if (!vx::confirm(QStringLiteral("Confirma a Aprovação da Requisição ?")))
        return;
    const int comprador = int(vx::strToIntDef(
        Select_Generico_Valor_SCO(QStringLiteral("Select ID_Resp_Compra_Improdutiva From CO_Parametro Where ID_Empresa = ")
                                  + vx::sqlNumber(frmMain->Empresa_Atual))
            .trimmed(),
        0));
    Notificar_e_Enviar(QStringLiteral("Requisição Nº ") + QString::number(Campo("ID_Requisicao")),
                       QStringLiteral("Requisição Aprovada por ") + frmMain->Nome_Entidade_Atual + QStringLiteral("\r")
                           + QStringLiteral("Observações: "),
                       comprador, QStringLiteral("aprovar_co_requisicao"), QStringLiteral("id_resp_aprovacao"));
}

// Both outcomes follow the same steps and differ only in the texts, the command and the element
// naming the user. The item list comes from the rows already loaded in cdsRequisicao_Item, without
// another query.
void TfrmCO_Requisicao::Encerrar_Aprovacao(bool Reprovar)
{
    if (!vx::confirm(Reprovar ? QStringLiteral("Confirma a Reprovação da Requisição ?") : QStringLiteral("Confirma a Devolução da Requisição ?")))
        return;
    QString corpo = (Reprovar ? QStringLiteral("Requisição de compras reprovada por ") : QStringLiteral("Requisição de compras devolvida por "))
                    + frmMain->Nome_Entidade_Atual + QStringLiteral(",") + QStringLiteral(" referente aos itens descritos abaixo: ")
                    + QStringLiteral("\r");
    // Each item starts with a line break and the heading ends with one, which leaves a blank line
    // between them. A null quantity is written as zero.
    for (cdsRequisicao_Item.first(); !cdsRequisicao_Item.eof(); cdsRequisicao_Item.next()) {
        const vx::Field *qtde = cdsRequisicao_Item.fieldByName(QStringLiteral("Quantidade_Necessaria"));
        corpo += QStringLiteral("\r") + cdsRequisicao_Item.fieldByName(QStringLiteral("Descricao_Item"))->asString() + QStringLiteral(" - ")
                 + vx::formatFloat(QStringLiteral("####0.000"), qtde->isNull() ? vx::Decimal() : qtde->asDecimal()) + QStringLiteral(" ")
                 + cdsRequisicao_Item.fieldByName(QStringLiteral("Codigo_Unidade"))->asString();
    }
    // The loop leaves the dataset past its last row; going back to the first gives the grid a
    // current item again.
    cdsRequisicao_Item.first();
    // Placed last so that the user can go on writing his reason after it in the dialog.
    corpo += QStringLiteral("\r\r") + QStringLiteral("Observação: ");
    const QString numero = QString::number(Campo("ID_Requisicao"));
    Notificar_e_Enviar(Reprovar ? QStringLiteral("Reprovação Requisição Nº ") + numero : QStringLiteral("Devolução de Requisição Nº ") + numero,
                       corpo, Campo("ID_Resp_Requisicao"),
                       Reprovar ? QStringLiteral("reprovar_co_requisicao") : QStringLiteral("devolver_co_requisicao"),
                       Reprovar ? QStringLiteral("id_resp_reprovacao") : QStringLiteral("id_resp_devolucao"));
}

void TfrmCO_Requisicao::btnReprovar_RequisicaoClick()
{
    Encerrar_Aprovacao(true);
}

void TfrmCO_Requisicao::btnDevolver_ao_RemetenteClick()
{
    Encerrar_Aprovacao(false);
}

// The name registered is the one other windows must pass to WindowRegistry to open this one.
void registerWindows_UfrmCO_Requisicao()
{
    vx::registerWindow<TfrmCO_Requisicao>(QStringLiteral("TfrmCO_Requisicao"));
}
