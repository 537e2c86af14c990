/*
 * Shows and edits the expense items of one request, each with its account, cost centre, amounts
 * and deposit data. The caller passes the request, the item to show, the company and the author as
 * window properties; FormShow takes them and then loads the rows. Moving to a row looks up its
 * descriptions and resets which deposit fields are required. Insert, change and delete first check
 * the author and the request's status, read from the server at that moment, before the inherited
 * step runs. A saved or deleted item makes the server recompute the request's totals, while
 * cancelling an item is a server command, not an edit of the row.
 */
#include "client/finance/UfrmFI_Solicitacao_Verba_Item.h"

#include "client/finance/UfrmProcura_Conta_Arvore.h"
#include "client/shell/Consultas.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/UfrmMotivo_de_Cancelamento.h"
#include "client/shell/XML_Comandos.h"

#include "domain/Codes.h"
#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/PublicFields.h"
#include "platform/widgets/WindowRegistry.h"

#include <QDomDocument>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace {

namespace Status_SV = vx::domain::Status_Solicitacao_Verba;
namespace Status_Item = vx::domain::Status_Sol_Verba_Item;

// The fields a bank on the item makes required.
constexpr const char *kDeposito_Obrigatorio[] = {"Deposito_Agencia", "Deposito_Agencia_Nome", "Deposito_Numero_Conta", "Deposito_Nome_Correntista"};

} // namespace

// Builds the fields together with their controls, then hooks the dataset events, and only then
// opens the dataset. That order matters: the display formats and the list of inputs below refer to
// fields and widgets that must already exist.
TfrmFI_Solicitacao_Verba_Item::TfrmFI_Solicitacao_Verba_Item(QWidget *owner) : TfrmPadraoCadastro(owner)
{
    setObjectName(QStringLiteral("frmFI_Solicitacao_Verba_Item"));
    setWindowTitle(QStringLiteral("Cadastro de Itens de Solicitação de Verba"));
    // The rows are fixed by the request the caller names, so there is nothing to filter.
    btnFiltrar->setVisible(false);

    using FT = vx::FieldType;
    // Fields declared as Hidden have no control for the user, but the handlers read and write them
    // by name, so they must stay declared here.
    auto form = Formulario(cdsFI_Solicitacao_Verba_Item);
    form.field({"ID_Empresa", "Empresa", FT::Integer, 0, vx::Required | vx::Hidden});
    form.field({"ID_Solicitacao_Verba", "Solicitação", FT::Integer, 0, vx::Required | vx::Hidden});
    auto cabecalho = form.row();
    cabecalho.edit({"ID_Solicitacao_Verba_Item", "Item", FT::Integer})->setReadOnly(true); // numbered on insert
    edtStatus = cabecalho.layout().readOnlyText(QStringLiteral("edtStatus"), QStringLiteral("Status"), 20);
    cabecalho.stretch();
    form.field({"ID_Status_Sol_Verba_Item", "Status", FT::Integer, 0, vx::Hidden});
    dbedtDescr_SV_Item = form.edit({"Descr_SV_Item", "Descrição do Item", FT::String, 100, vx::Required});

    // The user never types the account code: btnProcura_ContaClick writes it and the two read-only
    // texts show what it means. The cost centre and the bank below work the same way, so a code
    // changed elsewhere needs its text refreshed too.
    form.field({"ID_Conta", "Conta", FT::Integer, 0, vx::Required | vx::Hidden});
    auto conta = form.row();
    btnProcura_Conta = conta.layout().searchButton(QStringLiteral("btnProcura_Conta"), QStringLiteral("Conta de Despesa"), [this] { btnProcura_ContaClick(); });
    edtDescricao_da_Conta = conta.layout().readOnlyText(QStringLiteral("edtDescricao_da_Conta"), QStringLiteral("Conta"), 30);
    edtGrupo = conta.layout().readOnlyText(QStringLiteral("edtGrupo"), QStringLiteral("Grupo"), 20);
    conta.stretch();
    form.field({"ID_Centro_Custo", "Centro de Custo", FT::Integer, 0, vx::Required | vx::Hidden});
    auto centro = form.row();
    btnProcura_Centro_Custo = centro.layout().searchButton(QStringLiteral("btnProcura_Centro_Custo"), QStringLiteral("Centro de Custo"),
                                            [this] { btnProcura_Centro_CustoClick(); });
    edtDescricao_CC = centro.layout().readOnlyText(QStringLiteral("edtDescricao_CC"), QStringLiteral("Centro de Custo"), 40);
    centro.stretch();

    // Only the requested amount is typed here. The approved and paid amounts are read-only both in
    // the field and in the control.
    auto valores = form.row();
    auto *solicitado = valores.edit({"Valor_Solicitado", "Vlr. Solicitado", FT::BCD, 0, vx::Required});
    valores.edit({"Valor_Aprovado", "Vlr. Aprovado", FT::BCD, 0, vx::ReadOnly})->setReadOnly(true);
    valores.edit({"Valor_Pago", "Vlr. Pago", FT::BCD, 0, vx::ReadOnly})->setReadOnly(true);
    valores.stretch();
    // The format keeps two decimals and at least one digit before them, so zero shows as 0.00
    // rather than as a blank.
    for (const char *valor : {"Valor_Solicitado", "Valor_Aprovado", "Valor_Pago"})
        cdsFI_Solicitacao_Verba_Item.fieldByName(QString::fromLatin1(valor))->setDisplayFormat(QStringLiteral("###,###,##0.00"));

    // The deposit fields start optional. Atualizar_Obrigatorios_Deposito makes four of them
    // required once a bank is set; the account digit stays optional even then.
    auto deposito = form.group(QStringLiteral("gbDeposito"), QStringLiteral("Dados para Depósito "));
    gbDeposito = deposito.layout().container();
    deposito.field({"Deposito_NRegistro_Banco", "Banco", FT::Integer, 0, vx::Hidden});
    auto banco = deposito.row();
    btnProcura_Bancos = banco.layout().searchButton(QStringLiteral("btnProcura_Bancos"), QStringLiteral("Banco"), [this] { btnProcura_BancosClick(); });
    edtRazao = banco.layout().readOnlyText(QStringLiteral("edtRazao"), QStringLiteral("Banco"), 40);
    banco.stretch();
    auto agencia = deposito.row();
    agencia.edit({"Deposito_Agencia", "Agência", FT::Integer});
    agencia.edit({"Deposito_Agencia_Nome", "Nome da Agência", FT::String, 50});
    agencia.stretch();
    auto numero = deposito.row();
    numero.edit({"Deposito_Numero_Conta", "Nº Conta", FT::String, 100});
    numero.edit({"Deposito_Dig_Conta", "Dígito", FT::String, 2});
    numero.stretch();
    deposito.edit({"Deposito_Nome_Correntista", "Nome do Correntista", FT::String, 60});

    // Filled for cancelled items and shown by btnCancelamento_DetalhesClick. This window never
    // writes them itself: the responsible user and the reason go to the server in the cancel
    // command.
    form.field({"ID_Resp_Cancelamento", "Responsável pelo Cancelamento", FT::Integer, 0, vx::Hidden});
    form.field({"Data_do_Cancelamento", "Data do Cancelamento", FT::DateTime, 0, vx::Hidden});
    form.field({"Motivo_do_Cancelamento", "Motivo do Cancelamento", FT::String, 100, vx::Hidden});
    auto acoes = form.row();
    btnCancelar_Item_SV = acoes.layout().button(QStringLiteral("btnCancelar_Item_SV"), QStringLiteral("Cancelar"), [this] { btnCancelar_Item_SVClick(); });
    acoes.stretch();
    form.stretch();
    // The inputs that Habilitar_Entradas switches together. Disabling the group box also disables
    // the deposit edits inside it. The cost centre button is left out on purpose, because on a
    // paid request it may be the only input enabled.
    Entradas_ = {dbedtDescr_SV_Item, solicitado, gbDeposito, btnProcura_Conta, btnProcura_Bancos};

    // The cast is not checked at run time, so Too_padrao must keep a horizontal box layout.
    vx::ToolBarBuilder bar(Too_padrao, static_cast<QHBoxLayout *>(Too_padrao->layout()));
    bar.separator();
    btnCancelamento_Detalhes = bar.button(QStringLiteral("btnCancelamento_Detalhes"), QStringLiteral("historico"),
                                          QStringLiteral("Visualizar Detalhes do Cancelamento"), [this] { btnCancelamento_DetalhesClick(); });

    // Numbers the new item one above the highest in its request: with 7 as the highest it gets 8.
    // With no items the Max comes back empty, strToIntDef turns it into 0 and the item gets 1.
    // Gaps left by deleted items below the highest are not filled.
    cdsFI_Solicitacao_Verba_Item.afterInsert = [this](vx::ClientDataSet &ds) {
        const qint64 ultimo = vx::strToIntDef(
            Select_Generico_Valor_SFI(QStringLiteral("Select Max(ID_Solicitacao_Verba_Item) From FI_Solicitacao_Verba_Item"
                                                     " Where ID_Empresa = %1 and ID_Solicitacao_Verba = %2")
                                          .arg(vx::sqlNumber(frmMain->Empresa_Atual), vx::sqlNumber(ID_Solicitacao_Verba)))
                .trimmed(),
            0);
        // The user has no control for the company, the request or the status, so they are filled
        // here; company and request are required, and the item could not be saved without them.
        ds.fieldByName(QStringLiteral("ID_Empresa"))->setAsInteger(frmMain->Empresa_Atual);
        ds.fieldByName(QStringLiteral("ID_Solicitacao_Verba_Item"))->setAsInteger(ultimo + 1);
        ds.fieldByName(QStringLiteral("ID_Solicitacao_Verba"))->setAsInteger(ID_Solicitacao_Verba);
        ds.fieldByName(QStringLiteral("ID_Status_Sol_Verba_Item"))->setAsInteger(Status_Item::Ativo);
    };
    cdsFI_Solicitacao_Verba_Item.afterScroll = [this](vx::ClientDataSet &) { cdsFI_Solicitacao_Verba_ItemAfterScroll(); };
    // Read once, when the window is built, and kept for btnAlterarClick. The permission to cancel
    // items is instead asked at each click.
    Comportamento_Alterar_Conta_de_Despesa_ou_Centro_de_Custo =
        frmMain->Verificar_Comportamento_Entidade(vx::domain::Comportamento::Alterar_Despesa_ou_Centro_Custo, false);
    // Empty until shown: the request comes from the caller.
    Abrir_Cadastro(QStringLiteral("SFI"), QStringLiteral("dspFI_Solicitacao_Verba_Item"),
                   QStringLiteral("Select * From FI_Solicitacao_Verba_Item Where ID_Solicitacao_Verba = 0"));
    // Nothing can be typed until an insert or a change has passed its checks.
    Habilitar_Entradas(false, false);
}

// The company the caller asked for, when above zero, otherwise the user's current one. With 3
// passed the items of company 3 are loaded, whatever company is current.
int TfrmFI_Solicitacao_Verba_Item::Empresa() const
{
    return ID_Empresa_SV_Item_Solicitada > 0 ? ID_Empresa_SV_Item_Solicitada : int(frmMain->Empresa_Atual);
}

// Reads a field of the current row as a number, giving 0 when the dataset is closed, has no rows
// or the field is null. An empty dataset is still read while a row is being inserted, because its
// state is then no longer Browse. Callers therefore treat 0 as "no value".
qint64 TfrmFI_Solicitacao_Verba_Item::Inteiro(const char *Nome) const
{
    const vx::ClientDataSet &ds = cdsFI_Solicitacao_Verba_Item;
    if (!ds.active() || (ds.isEmpty() && ds.state() == vx::DataSetState::Browse))
        return 0;
    const vx::Field *f = ds.fieldByName(QString::fromLatin1(Nome));
    return f->isNull() ? 0 : f->asInteger();
}

// Asks the server each time instead of keeping the value, since the request's status can change
// while this window is open. Gives 0 when the request is not found.
int TfrmFI_Solicitacao_Verba_Item::Retornar_Status_Solicitacao_Verba() const
{
    return int(vx::strToIntDef(Select_Generico_Valor_SFI(QStringLiteral("Select ID_Status_Solicitacao_Verba From FI_Solicitacao_Verba"
                                                                         " Where ID_Empresa = %1 and ID_Solicitacao_Verba = %2")
                                                              .arg(vx::sqlNumber(Empresa()), vx::sqlNumber(ID_Solicitacao_Verba)))
                                   .trimmed(),
                               0));
}

// ---- Handlers ----

void TfrmFI_Solicitacao_Verba_Item::FormShow()
{
    // Taken before the rows are loaded, because the query and the locate depend on them.
    // ID_Resp_Inclusao is the request's author, which the insert, change and delete checks compare
    // with the current user.
    vx::takeProperty(this, "ID_Solicitacao_Verba", ID_Solicitacao_Verba);
    vx::takeProperty(this, "ID_Solicitacao_Verba_Item", ID_Solicitacao_Verba_Item);
    vx::takeProperty(this, "ID_Empresa_SV_Item_Solicitada", ID_Empresa_SV_Item_Solicitada);
    vx::takeProperty(this, "ID_Resp_Inclusao", ID_Resp_Inclusao);
    TfrmPadraoCadastro::FormShow();
    Carregar_Itens_da_Solicitacao();
}

void TfrmFI_Solicitacao_Verba_Item::Carregar_Itens_da_Solicitacao()
{
    // Replaces the constructor's query for request 0 and must be set before the reopen that
    // follows.
    Sentenca_SQL_Atual = QStringLiteral("Select * From FI_Solicitacao_Verba_Item Where ID_Empresa = %1 and ID_Solicitacao_Verba = %2 Order By Descr_SV_Item")
                             .arg(vx::sqlNumber(Empresa()), vx::sqlNumber(ID_Solicitacao_Verba));
    Reabrir_no_Mesmo_Registro(QStringLiteral("ID_Solicitacao_Verba_Item"), false);
    // The rows are sorted by description, so the wanted item has to be found by its number. Zero
    // means the caller asked for no particular item.
    if (ID_Solicitacao_Verba_Item > 0)
        cdsFI_Solicitacao_Verba_Item.locate(QStringLiteral("ID_Solicitacao_Verba_Item"), vx::Value(qint64(ID_Solicitacao_Verba_Item)));
    // Called directly so that the texts are right even when the reopen and the locate end without
    // a change of row.
    cdsFI_Solicitacao_Verba_ItemAfterScroll();
}

void TfrmFI_Solicitacao_Verba_Item::btnIncluirClick()
{
    // Only the author adds items, and only while the request is open. The check comes before the
    // inherited step, so a refusal leaves no half-started row behind.
    if (ID_Resp_Inclusao != frmMain->Entidade_Atual || Retornar_Status_Solicitacao_Verba() != Status_SV::Aberta) {
        vx::information(QStringLiteral("Inclusão não permitida!!!"));
        return;
    }
    TfrmPadraoCadastro::btnIncluirClick();
    // The inherited step may end without starting the insert; the inputs must then stay locked.
    if (!Editando())
        return;
    Habilitar_Entradas(true, true);
    // A new item has no account or bank yet, so the previous row's texts must not stay beside it.
    for (QLineEdit *e : {edtDescricao_da_Conta, edtGrupo, edtRazao})
        e->clear();
    dbedtDescr_SV_Item->setFocus();
}

void TfrmFI_Solicitacao_Verba_Item::btnAlterarClick()
{
    // Read once, so that both conditions below judge the same status.
    const int status = Retornar_Status_Solicitacao_Verba();
    // Two separate ways in. On a paid request, a user with the behaviour may change an active
    // item's cost centre and nothing else, even if he is the author. On an open request, the
    // author may change everything. An approved request meets neither condition and the change is
    // refused.
    const bool so_centro_de_custo = Comportamento_Alterar_Conta_de_Despesa_ou_Centro_de_Custo && status == Status_SV::Paga
                                    && Inteiro("ID_Status_Sol_Verba_Item") == Status_Item::Ativo;
    const bool todas = !so_centro_de_custo && ID_Resp_Inclusao == frmMain->Entidade_Atual && status == Status_SV::Aberta;
    if (!so_centro_de_custo && !todas) {
        vx::information(QStringLiteral("Alteração não permitida!!!"));
        return;
    }
    // Enabled before the base step, so that its focus lands only on what may change.
    Habilitar_Entradas(todas, true);
    TfrmPadraoCadastro::btnAlterarClick();
    // Takes back the enabling done above when the inherited step did not enter edit mode.
    if (!Editando()) {
        Habilitar_Entradas(false, false);
        return;
    }
    // When only the cost centre may change, the description is disabled and cannot take the focus.
    if (todas)
        dbedtDescr_SV_Item->setFocus();
}

void TfrmFI_Solicitacao_Verba_Item::btnExcluirClick()
{
    // Same rule as for inserting: the author alone, while the request is open.
    if (ID_Resp_Inclusao != frmMain->Entidade_Atual || Retornar_Status_Solicitacao_Verba() != Status_SV::Aberta) {
        vx::information(QStringLiteral("Exclusão não permitida!!!"));
        return;
    }
    TfrmPadraoCadastro::btnExcluirClick();
    // The totals change only if the row was really deleted; a refused or abandoned deletion leaves
    // them alone.
    if (Atualizacao_OK)
        Atualizar_Totais();
}

void TfrmFI_Solicitacao_Verba_Item::btnconfirmarClick()
{
    TfrmPadraoCadastro::btnconfirmarClick();
    // When saving fails the inputs stay enabled, so the user can correct the item and confirm
    // again.
    if (!Atualizacao_OK)
        return;
    Habilitar_Entradas(false, false);
    // Must come after the save, since the server works the totals out from the items it has
    // stored.
    Atualizar_Totais();
    cdsFI_Solicitacao_Verba_ItemAfterScroll();
}

void TfrmFI_Solicitacao_Verba_Item::btnCancelarClick()
{
    TfrmPadraoCadastro::btnCancelarClick();
    // Still editing means the user kept his changes, so the inputs stay enabled.
    if (Editando())
        return;
    Habilitar_Entradas(false, false);
    // The texts may still show an account or bank picked during the abandoned edit; this brings
    // them back to the row's own values.
    cdsFI_Solicitacao_Verba_ItemAfterScroll();
}

void TfrmFI_Solicitacao_Verba_Item::btnProcura_ContaClick()
{
    // The field can only be written while the row is being inserted or changed, so the click does
    // nothing otherwise.
    if (!Editando())
        return;
    // Offers accounts 14 and 15 whatever their group, plus all accounts of groups 8, 10, 11 and
    // 12, in the current company. The inner join drops an account whose group does not exist.
    const QString sentenca = QStringLiteral("Select K.ID_Conta, K.Descr_Conta, G.Descr_Conta_Grupo From FI_Conta K"
                                            " Inner Join FI_Conta_Grupo G On G.ID_Conta_Grupo = K.ID_Conta_Grupo"
                                            " Where K.ID_Empresa = %1 and (K.ID_Conta in (14, 15) or K.ID_Conta_Grupo in (8, 10, 11, 12))"
                                            " Order By K.ID_Conta_Grupo, K.Descr_Conta")
                                 .arg(vx::sqlNumber(frmMain->Empresa_Atual));
    const std::optional<int> conta = Escolher_Conta_na_Arvore(this, sentenca);
    // Closed without a choice: no account, which the confirm then names.
    vx::Field *f = cdsFI_Solicitacao_Verba_Item.fieldByName(QStringLiteral("ID_Conta"));
    if (conta)
        f->setAsInteger(*conta);
    else
        f->clear();
    // Writing the field does not move the row, so the description and group are refreshed by hand.
    cdsFI_Solicitacao_Verba_ItemAfterScroll();
}

void TfrmFI_Solicitacao_Verba_Item::btnProcura_BancosClick()
{
    if (!Editando())
        return;
    // Stays 0 when the search ends without a bank. The callback fills it by reference, and the
    // lines below rely on that having happened by the time open returns.
    int banco = 0;
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmProcura_Banco"), this, {},
                                        [&](QWidget &w) { banco = w.property("Numero_Registro_Banco").toInt(); });
    vx::Field *f = cdsFI_Solicitacao_Verba_Item.fieldByName(QStringLiteral("Deposito_NRegistro_Banco"));
    // Leaving the search without a choice removes the bank the item had, which is also how a user
    // takes a bank off an item.
    if (banco > 0)
        f->setAsInteger(banco);
    else
        f->clear();
    // Refreshes the bank's name and also the required deposit fields, which depend on whether a
    // bank is set.
    cdsFI_Solicitacao_Verba_ItemAfterScroll();
}

void TfrmFI_Solicitacao_Verba_Item::btnProcura_Centro_CustoClick()
{
    if (!Editando())
        return;
    // Both results come from the search window: the code goes to the field, the description
    // straight to the text, so no lookup is needed afterwards. Closing without a choice leaves 0
    // and an empty description, which clears both.
    int centro = 0;
    QString descricao;
    vx::WindowRegistry::instance().open(
        QStringLiteral("TfrmPG_Procura_Centro_Custo"), this, [](QWidget &w) { w.setProperty("ID_Empresa_Selecionada", frmMain->Empresa_Atual); },
        [&](QWidget &w) {
            centro = w.property("ID_Centro_Custo_Selecionado").toInt();
            descricao = w.property("Descricao_CC_Selecionado").toString();
        });
    vx::Field *f = cdsFI_Solicitacao_Verba_Item.fieldByName(QStringLiteral("ID_Centro_Custo"));
    if (centro > 0)
        f->setAsInteger(centro);
    else
        f->clear();
    edtDescricao_CC->setText(descricao.trimmed());
}

void TfrmFI_Solicitacao_Verba_Item::btnCancelamento_DetalhesClick()
{
    // Only a cancelled item has details to show; for other items the button does nothing.
    if (Inteiro("ID_Status_Sol_Verba_Item") != Status_Item::Cancelado)
        return;
    const vx::Field *data = cdsFI_Solicitacao_Verba_Item.fieldByName(QStringLiteral("Data_do_Cancelamento"));
    TfrmMotivo_de_Cancelamento motivo(this);
    motivo.Identificador_Processo = QStringLiteral("SV/Item: %1/%2").arg(ID_Solicitacao_Verba).arg(Inteiro("ID_Solicitacao_Verba_Item"));
    // A null date is passed as empty text, so it is not formatted as if it were a real date.
    motivo.Data_Cancelamento = data->isNull() ? QString() : vx::dateTimeToStr(data->asDateTime());
    motivo.Motivo_Cancelamento = cdsFI_Solicitacao_Verba_Item.fieldByName(QStringLiteral("Motivo_do_Cancelamento"))->asString();
    motivo.ID_Entidade_Resp_Cancelamento = int(Inteiro("ID_Resp_Cancelamento"));
    vx::showModal(motivo);
}

void TfrmFI_Solicitacao_Verba_Item::btnCancelar_Item_SVClick()
{
    // The end of this routine reloads the rows, which cannot be done over an item with unsaved
    // changes.
    if (Editando()) {
        vx::information(QStringLiteral("O cancelamento não é permitido enquanto o item estiver em edição!"));
        return;
    }
    if (!cdsFI_Solicitacao_Verba_Item.active() || cdsFI_Solicitacao_Verba_Item.isEmpty())
        return;
    if (Inteiro("ID_Status_Sol_Verba_Item") == Status_Item::Cancelado) {
        vx::information(QStringLiteral("Um item cancelado, não pode ser cancelado novamente!"));
        return;
    }
    // The status is read from the server at the click. Here the request must be approved, whereas
    // inserting and deleting need it open.
    if (Retornar_Status_Solicitacao_Verba() != Status_SV::Aprovada) {
        vx::information(QStringLiteral("Somente pode ser cancelado um item de uma Solicitação de Verba que esteja aprovada!"));
        return;
    }
    if (!frmMain->Verificar_Comportamento_Entidade(vx::domain::Comportamento::Cancelar_Itens_Solicitacao_Verba, false)) {
        vx::information(QStringLiteral("Usuário não tem permissão para cancelar itens de Solicitações de Verba!"));
        return;
    }
    if (!vx::confirm(QStringLiteral("Este item será cancelado.") + QStringLiteral("\r") + QStringLiteral("Confirma a Operação?")))
        return;
    // Closing the box gives no value, which is treated like an empty answer. The text is trimmed
    // first, so a reason made only of spaces is refused as well.
    const QString motivo =
        vx::inputBox(QStringLiteral("Cancelamento de Item de Solicitação de Verba"), QStringLiteral("Informe o motivo :")).value_or(QString()).trimmed();
    if (motivo.isEmpty()) {
        vx::information(QStringLiteral("Deve ser informado o motivo do cancelamento!"));
        return;
    }
    // Kept before the command and the reload, since afterwards the current row may be another one.
    const int item = int(Inteiro("ID_Solicitacao_Verba_Item"));
    QDomDocument comando;
    Criar_Raiz_XML(comando, QStringLiteral("cancelar_item_solicitacao_de_verba"));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_solicitacao_verba"), QString::number(ID_Solicitacao_Verba));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_solicitacao_verba_item"), QString::number(item));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_resp_cancelamento"), QString::number(frmMain->Entidade_Atual));
    Adicionar_Elemento_XML(comando, QStringLiteral("motivo_do_cancelamento"), motivo);
    // Shows the server's refusal, if there is one. The local row is not touched, so the new status
    // reaches the screen only through the reload below.
    Mostrar_Recusa_Comando(Executar_Comando(Enviar_Comando_SFI, comando));
    // The item's real status either way.
    ID_Solicitacao_Verba_Item = item;
    Carregar_Itens_da_Solicitacao();
}

void TfrmFI_Solicitacao_Verba_Item::cdsFI_Solicitacao_Verba_ItemAfterScroll()
{
    // Gets the four descriptions in one trip to the server. Each is its own subquery, so an item
    // without a bank still gets its account and status: the missing one just comes back empty. The
    // order of the columns must match the indexes 0 to 3 read below.
    const QStringList linha = Select_Generico_Linha_SFI(
        QStringLiteral("Select (Select K.Descr_Conta From FI_Conta K Where K.ID_Empresa = %1 and K.ID_Conta = %2) As Descr_Conta,"
                       " (Select G.Descr_Conta_Grupo From FI_Conta K Inner Join FI_Conta_Grupo G On G.ID_Conta_Grupo = K.ID_Conta_Grupo"
                       " Where K.ID_Empresa = %1 and K.ID_Conta = %2) As Descr_Conta_Grupo,"
                       " (Select B.Razao_Social_Banco From FI_Banco B Where B.Numero_Registro_Banco = %3) As Razao_Social_Banco,"
                       " (Select S.Descr_Status_Sol_Verba_Item From FI_Status_Solicitacao_Verba_Item S Where S.ID_Status_Sol_Verba_Item = %4)"
                       " As Descr_Status_Sol_Verba_Item")
            .arg(vx::sqlNumber(frmMain->Empresa_Atual), vx::sqlNumber(Inteiro("ID_Conta")), vx::sqlNumber(Inteiro("Deposito_NRegistro_Banco")),
                 vx::sqlNumber(Inteiro("ID_Status_Sol_Verba_Item"))));
    edtDescricao_da_Conta->setText(linha.value(0).trimmed());
    edtGrupo->setText(linha.value(1).trimmed());
    edtRazao->setText(linha.value(2).trimmed());
    edtStatus->setText(linha.value(3).trimmed());
    // Zero means no cost centre, and the lookup is skipped.
    const qint64 centro = Inteiro("ID_Centro_Custo");
    edtDescricao_CC->setText(centro > 0 ? Retornar_Descricao_Centro_Custo(int(centro)).trimmed() : QString());
    // Being required belongs to the field, not to the row, so it must be set again on each move.
    // Otherwise a row without a bank would inherit the demands of the one before it.
    Atualizar_Obrigatorios_Deposito();
    // Only rules out items already cancelled; the remaining conditions are checked on the click.
    btnCancelar_Item_SV->setEnabled(Inteiro("ID_Status_Sol_Verba_Item") != Status_Item::Cancelado);
}

// ---- Private routines ----

void TfrmFI_Solicitacao_Verba_Item::Atualizar_Obrigatorios_Deposito()
{
    // With no bank, null or 0, the four fields are optional; with any other bank number all four
    // must be filled before the item can be saved.
    const bool com_banco = Inteiro("Deposito_NRegistro_Banco") != 0;
    for (const char *campo : kDeposito_Obrigatorio)
        cdsFI_Solicitacao_Verba_Item.fieldByName(QString::fromLatin1(campo))->setRequired(com_banco);
}

void TfrmFI_Solicitacao_Verba_Item::Habilitar_Entradas(bool Todas, bool Centro_de_Custo)
{
    // The two flags give the window's three modes: both true for a full edit, only the second true
    // for changing the cost centre alone, both false for a locked row.
    for (QWidget *w : Entradas_)
        w->setEnabled(Todas);
    btnProcura_Centro_Custo->setEnabled(Centro_de_Custo);
}

// The reply is not read: the header's totals are the server's.
void TfrmFI_Solicitacao_Verba_Item::Atualizar_Totais()
{
    // The command holds only a number, so plain text is enough to build it.
    Executar_Comando(Enviar_Comando_SFI, QStringLiteral("<atualizar_totais_solicitacao_verba>") + Elemento_Comando("id_solicitacao_verba", ID_Solicitacao_Verba)
                                             + QStringLiteral("</atualizar_totais_solicitacao_verba>"));
}

void registerWindows_UfrmFI_Solicitacao_Verba_Item()
{
    // Other windows open this one by its registered name and pass its inputs as properties, so the
    // name must match the one they use.
    vx::registerWindow<TfrmFI_Solicitacao_Verba_Item>(QStringLiteral("TfrmFI_Solicitacao_Verba_Item"));
}
