/*
 * Lets a user ask for the whole balance of one lot to move to another warehouse, and later
 * finalise the request through a server command. Picking a lot in the stock balances window fills
 * the origin, quantity and cost; the user adds destination and justification. Confirming checks
 * the destination, open requests for the same lot and the warehouse classes before the base form
 * saves, then reloads the list. Status, lot and names stand in edits not bound to the dataset, so
 * the handlers call the AfterScroll refresh themselves. Sentenca_SQL_Padrao is the select that
 * reloads start from, and the filter replaces it.
 */
#include "client/stock/UfrmCE_Solicitacao_Transf_Almoxarifado.h"

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Regras_Negocio.h"
#include "client/shell/Rotinas_Texto.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/UfrmShow_Message.h"
#include "client/shell/Verificacoes.h"
#include "client/shell/XML_Comandos.h"
#include "client/stock/UfrmProcura_CE_Solicitacao_Transf_Almoxarifado.h"
#include "client/stock/UfrmSaldos_em_Estoque.h"

#include "domain/Codes.h"
#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"
#include "platform/system/Clock.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/WindowRegistry.h"

#include <QDomDocument>
#include <QLineEdit>
#include <QPushButton>

// Named, so that these do not meet the helpers of other windows in a unity build.
namespace transf_almox {

// The warehouses lots move among: raw material and reserved raw material, and stock,
// leftovers and future sale. 0 for the warehouses lots cannot be taken from.
int Classe_Almoxarifado(qint64 ID_Almoxarifado)
{
    // The class is used twice: a lot in a class 0 warehouse is refused when it is picked, and on
    // confirm origin and destination must share a class. So 1 to 4 passes (1 and 1), 3 to 9 passes
    // (2 and 2), and 4 to 8 is refused (1 against 2). A warehouse added here becomes both a
    // possible origin and a possible destination within its class.
    switch (ID_Almoxarifado) {
    case 1:
    case 4:
        return 1;
    case 3:
    case 8:
    case 9:
        return 2;
    default:
        return 0;
    }
}

// Returns the edit it was given, so that a control can be created, locked and stored in one
// expression. These edits show text worked out from the row; typing in them would change no field.
QLineEdit *somenteLeitura(QLineEdit *edit)
{
    edit->setReadOnly(true);
    return edit;
}

} // namespace transf_almox

// Order matters here: the fields come first because the controls bind to them, the dataset events
// are set before the list opens, and the calls that touch controls come last, since they use the
// pointers filled in on the way.
TfrmCE_Solicitacao_Transf_Almoxarifado::TfrmCE_Solicitacao_Transf_Almoxarifado(QWidget *owner) : TfrmPadraoCadastro(owner)
{
    setObjectName(QStringLiteral("frmCE_Solicitacao_Transf_Almoxarifado"));
    setWindowTitle(QStringLiteral("Solicitação de Tranferênca entre Almoxariados"));
    Atalhos_Somente_Habilitados = true;
    // Opened before the form is built because the destination lookup takes its names from it. The
    // lookup offers every warehouse of the table; whether the chosen one suits the lot is only
    // decided on confirm.
    Abrir_Tabela(cdsPG_Almoxarifado, QStringLiteral("Geral"), QStringLiteral("dspPG_Almoxarifado"),
                 QStringLiteral("Select * From PG_Almoxarifado"));

    using vx::FieldType;
    auto form = Formulario(cdsCE_Solicitacao_Transf_Almoxarifado);
    vx::Field *numero = form.field({"ID_Solicitacao_Transf_Almox", "Número", FieldType::AutoInc, 0, vx::ReadOnly});
    // Required but hidden, as is ID_Resp_Inclusao: the user cannot supply them, so the AfterInsert
    // handler must.
    form.field({"ID_Empresa", "Empresa", FieldType::Integer, 0, vx::Required | vx::Hidden});
    // Series, lot, origin warehouse, third party, quantity and cost are all required and have no
    // input of their own. They are filled together when a source lot is picked, so a new request
    // cannot be completed without that step.
    form.field({"Serie_Lote", "Série do Lote", FieldType::FixedString, 1, vx::Required});
    form.field({"ID_Lote", "Lote", FieldType::Integer, 0, vx::Required});
    form.field({"ID_Almoxarifado", "Almoxarifado de Origem", FieldType::Integer, 0, vx::Required});
    form.field({"ID_Terceiro", "Terceiro", FieldType::Integer, 0, vx::Required});
    vx::Field *quantidade = form.field({"Quantidade_da_Transferencia", "Quantidade", FieldType::BCD, 3, vx::Required});
    quantidade->setDisplayFormat(QStringLiteral("#,##0.000"));
    vx::Field *custo = form.field({"Custo_Unitario_do_Lote", "Custo Unitário", FieldType::BCD, 2, vx::Required});
    custo->setDisplayFormat(QStringLiteral("#,##0.00"));
    vx::Field *justificativa =
        form.field({"Justificativa_da_Transferencia", "Justificativa da Transferência", FieldType::String, 300, vx::Required});
    vx::Field *destino = form.field({"ID_Almoxarifado_Destino", "Almoxarifado de Destino", FieldType::Integer, 0, vx::Required});
    form.field({"Data_Inclusao", "Data", FieldType::DateTime, 0, vx::Required});
    form.field({"ID_Resp_Inclusao", "Responsável", FieldType::Integer, 0, vx::Required | vx::Hidden});
    form.field({"ID_Status_Solic_Transf_Almox", "Status", FieldType::Integer, 0, vx::Required});

    auto topo = form.row();
    topo.edit(numero);
    edtStatus = transf_almox::somenteLeitura(topo.layout().field<QLineEdit>(QStringLiteral("Status"), QStringLiteral("edtStatus")));
    btnFinalizar = topo.layout().button(QStringLiteral("btnFinalizar"), QStringLiteral("&Finalizar"), [this] { btnFinalizarClick(); });

    auto origem = form.group(QStringLiteral("pnlOrigem"), QStringLiteral("Origem"));
    auto lote = origem.row();
    edtLote = transf_almox::somenteLeitura(lote.layout().field<QLineEdit>(QStringLiteral("Lote"), QStringLiteral("edtLote")));
    btnSelecionar_Lote_Origem = lote.layout().button(QStringLiteral("btnSelecionar_Lote_Origem"), QStringLiteral("..."),
                                                     [this] { btnSelecionar_Lote_OrigemClick(); });
    btnSelecionar_Lote_Origem->setAccessibleName(QStringLiteral("Selecionar Lote de Origem"));
    edtAlmoxarifado_Origem = transf_almox::somenteLeitura(
        lote.layout().field<QLineEdit>(QStringLiteral("Almoxarifado de Origem"), QStringLiteral("edtAlmoxarifado_Origem")));
    edtTerceiro = transf_almox::somenteLeitura(origem.layout().field<QLineEdit>(QStringLiteral("Terceiro"), QStringLiteral("edtTerceiro")));
    auto valores = origem.row();
    // The quantity is the whole balance and the cost the lot's: the user never types them.
    dbedtQuantidade_da_Transferencia = valores.edit(quantidade);
    dbedtQuantidade_da_Transferencia->setEnabled(false);
    dbedtCusto_Unitario_do_Lote = valores.edit(custo);
    dbedtCusto_Unitario_do_Lote->setEnabled(false);

    auto transferencia = form.group(QStringLiteral("pnlDestino"), QStringLiteral("Destino"));
    rxdblkpPG_Almoxarifado_Destino = transferencia.lookup(destino, cdsPG_Almoxarifado, QStringLiteral("ID_Almoxarifado"),
                                                          QStringLiteral("Nome_Almoxarifado"),
                                                          QStringLiteral("rxdblkpPG_Almoxarifado_Destino"));
    dbedtJustificativa_da_Transferencia = transferencia.edit(justificativa);
    auto responsavel = transferencia.row();
    edtResponsavel_Transferencia = transf_almox::somenteLeitura(
        responsavel.layout().field<QLineEdit>(QStringLiteral("Responsável"), QStringLiteral("edtResponsavel_Transferencia")));
    edtData_Transferencia = transf_almox::somenteLeitura(
        responsavel.layout().field<QLineEdit>(QStringLiteral("Data"), QStringLiteral("edtData_Transferencia")));
    form.stretch();

    // By number, whatever order the database returns: the last row is the newest request.
    cdsCE_Solicitacao_Transf_Almoxarifado.setIndexFieldNames(QStringLiteral("ID_Solicitacao_Transf_Almox"));
    cdsCE_Solicitacao_Transf_Almoxarifado.afterScroll = [this](vx::ClientDataSet &) {
        cdsCE_Solicitacao_Transf_AlmoxarifadoAfterScroll();
    };
    cdsCE_Solicitacao_Transf_Almoxarifado.afterInsert = [this](vx::ClientDataSet &) {
        cdsCE_Solicitacao_Transf_AlmoxarifadoAfterInsert();
    };
    // The window starts with the open requests of the current company only; concluded ones are
    // reached through the filter.
    Abrir_Cadastro(QStringLiteral("SCE"), QStringLiteral("dspCE_Solicitacao_Transf_Almoxarifado"),
                   QStringLiteral("Select *  From CE_Solicitacao_Transf_Almoxarifado  Where ID_Empresa = %1"
                                  "    and ID_Status_Solic_Transf_Almox = %2")
                       .arg(vx::sqlNumber(frmMain->Empresa_Atual), vx::sqlNumber(vx::domain::Status_Transf_Almoxarifado::Aberta)));
    // Starts in browsing mode. This must follow the creation of the controls, because Navegar uses
    // the lookup, the justification edit and the lot button without testing them.
    Navegar(true);
    cdsCE_Solicitacao_Transf_AlmoxarifadoAfterScroll();
}

vx::Field *TfrmCE_Solicitacao_Transf_Almoxarifado::Campo(const char *Nome) const
{
    return cdsCE_Solicitacao_Transf_Almoxarifado.fieldByName(QString::fromLatin1(Nome));
}

// False when the list is closed or empty, so the callers then leave the case to the base form
// instead of showing a message about a concluded request.
bool TfrmCE_Solicitacao_Transf_Almoxarifado::Concluida() const
{
    const vx::ClientDataSet &ds = cdsCE_Solicitacao_Transf_Almoxarifado;
    return ds.active() && !ds.isEmpty() && Campo("ID_Status_Solic_Transf_Almox")->asInteger() == vx::domain::Status_Transf_Almoxarifado::Concluida;
}

// ---- Handlers ----

void TfrmCE_Solicitacao_Transf_Almoxarifado::cdsCE_Solicitacao_Transf_AlmoxarifadoAfterScroll()
{
    const vx::ClientDataSet &ds = cdsCE_Solicitacao_Transf_Almoxarifado;
    Vetor_Dinamico_Padrao linha;
    // One select with three subselects fetches all the descriptions in a single request. A
    // subselect that finds nothing gives a null column rather than dropping the row, so the
    // positions stay fixed: 0 status, 1 third party, 2 person responsible. Without a current row
    // nothing is asked and the list stays empty, which leads to the clearing below.
    if (ds.active() && !ds.isEmpty())
        linha = Select_Generico_Linha_SCE(
            QStringLiteral("Select (Select Descricao_Status  From CE_Status_Solicitacao_Transf_Almoxarifado"
                           "  Where ID_Status_Solic_Transf_Almox = %1),"
                           " (Select Razao_Social  From PG_Terceiro  Where ID_Terceiro = %2),"
                           " (Select Descricao_Entidade  From CA_Entidade  Where ID_Entidade = %3)")
                .arg(vx::sqlNumber(Campo("ID_Status_Solic_Transf_Almox")->asInteger()),
                     vx::sqlNumber(Campo("ID_Terceiro")->asInteger()), vx::sqlNumber(Campo("ID_Resp_Inclusao")->asInteger())));
    if (linha.isEmpty()) {
        for (QLineEdit *edit : {edtStatus, edtTerceiro, edtResponsavel_Transferencia, edtLote, edtData_Transferencia, edtAlmoxarifado_Origem})
            edit->clear();
        btnFinalizar->setEnabled(false);
        return;
    }
    edtStatus->setText(linha.value(0));
    edtTerceiro->setText(linha.value(1));
    edtResponsavel_Transferencia->setText(linha.value(2));
    // The lot is shown as its series followed by the number padded with zeros to six digits:
    // series "A" and lot 123 give "A000123". A request whose lot has not been picked yet shows an
    // empty edit.
    edtLote->setText(Campo("ID_Lote")->isNull() ? QString()
                                                : Campo("Serie_Lote")->asString().trimmed()
                                                      + Completar_Zeros_Esquerda(QString::number(Campo("ID_Lote")->asInteger()), 6));
    edtData_Transferencia->setText(Campo("Data_Inclusao")->isNull() ? QString() : vx::dateToStr(Campo("Data_Inclusao")->asDate()));
    // The name is looked up only for a positive number, which spares the query while a new request
    // has no origin yet.
    const qint64 origem = Campo("ID_Almoxarifado")->asInteger();
    edtAlmoxarifado_Origem->setText(origem > 0 ? Retornar_Nome_Almoxarifado(int(origem)) : QString());
    // Depends on the status alone, not on whether the row is being edited; that case is turned
    // away in btnFinalizarClick.
    btnFinalizar->setEnabled(Campo("ID_Status_Solic_Transf_Almox")->asInteger() == vx::domain::Status_Transf_Almoxarifado::Aberta);
}

// Gives a new request the values the user does not enter. The company set here is also the one the
// search for other open requests uses on confirm, and the open status is what makes Finalizar
// available.
void TfrmCE_Solicitacao_Transf_Almoxarifado::cdsCE_Solicitacao_Transf_AlmoxarifadoAfterInsert()
{
    Campo("ID_Empresa")->setAsInteger(frmMain->Empresa_Atual);
    Campo("Data_Inclusao")->setAsDateTime(vx::now());
    Campo("ID_Resp_Inclusao")->setAsInteger(frmMain->Entidade_Atual);
    Campo("ID_Status_Solic_Transf_Almox")->setAsInteger(vx::domain::Status_Transf_Almoxarifado::Aberta);
}

// Yesno is true while browsing and false while editing. Only the destination, the justification
// and the lot button follow it; quantity and cost stay disabled in both modes because they come
// from the lot.
void TfrmCE_Solicitacao_Transf_Almoxarifado::Navegar(bool Yesno)
{
    TfrmPadraoCadastro::Navegar(Yesno);
    rxdblkpPG_Almoxarifado_Destino->setEnabled(!Yesno);
    dbedtJustificativa_da_Transferencia->setEnabled(!Yesno);
    btnSelecionar_Lote_Origem->setEnabled(!Yesno);
}

void TfrmCE_Solicitacao_Transf_Almoxarifado::btnAlterarClick()
{
    if (Concluida()) {
        vx::information(QStringLiteral("Não é possível alterar uma Solicitação de Transferência Concluída"));
        return;
    }
    TfrmPadraoCadastro::btnAlterarClick();
}

void TfrmCE_Solicitacao_Transf_Almoxarifado::btnExcluirClick()
{
    if (Concluida()) {
        // Reports the refusal to code that reads the flag after the click, which could otherwise
        // find the result of an earlier operation.
        Atualizacao_OK = false;
        vx::information(QStringLiteral("Não é possível excluir uma Solicitação de Transferência Concluída"));
        return;
    }
    TfrmPadraoCadastro::btnExcluirClick();
    // The deleted row may have been the last one, in which case the refresh empties the edits and
    // disables Finalizar.
    cdsCE_Solicitacao_Transf_AlmoxarifadoAfterScroll();
}

// Copies the chosen lot into the request only after all the checks have passed, so a refused
// choice leaves the earlier values untouched. It does nothing outside editing, since the fields
// could not be written then.
void TfrmCE_Solicitacao_Transf_Almoxarifado::btnSelecionar_Lote_OrigemClick()
{
    if (!Editando())
        return;
    // Only a warehouse of class 0 leads to another round, with a new balances window; every other
    // refusal ends the selection and the user must press the button again.
    for (;;) {
        TfrmSaldos_em_Estoque arvore(this);
        arvore.Retorno_de_Lote = true;
        vx::showModal(arvore);
        if (Verificar_Lote_Aguardando_Inspecao(arvore.Serie_Lote, int(arvore.ID_Lote)))
            return;
        // A company of 0 is taken as no lot chosen and ends the selection without a message.
        if (arvore.ID_Empresa == 0)
            return;
        if (transf_almox::Classe_Almoxarifado(arvore.ID_Almoxarifado) == 0) {
            vx::information(QStringLiteral("Transferência não permitida para este Almoxarifado!"));
            continue;
        }
        if (arvore.Qtde_Reservada > vx::Decimal()) {
            vx::information(QStringLiteral("Apenas Lotes sem Reservas podem ser transferidos"));
            return;
        }
        // The answer is also true when the balances could not be read, so this message may appear
        // for a lot whose balance is in a single warehouse.
        if (Verificar_Saldo_Varios_Almoxarifados(arvore.ID_Empresa, arvore.Serie_Lote, arvore.ID_Lote)) {
            vx::information(QStringLiteral("Não é possível transferir um Lote que possui Saldo em mais de um Almoxarifado"));
            return;
        }
        Campo("Serie_Lote")->setAsString(arvore.Serie_Lote);
        Campo("ID_Lote")->setAsInteger(arvore.ID_Lote);
        Campo("ID_Almoxarifado")->setAsInteger(arvore.ID_Almoxarifado);
        Campo("ID_Terceiro")->setAsInteger(arvore.ID_Terceiro);
        // Stored without its sign: a balance of -12.500 would give 12.500. The cost below is
        // rounded to two places to match the scale declared for its field.
        Campo("Quantidade_da_Transferencia")->setAsDecimal(arvore.Saldo_Lote.abs());
        Campo("Custo_Unitario_do_Lote")->setAsDecimal(Retornar_Custo_Unitario_Lote(arvore.Serie_Lote, arvore.ID_Lote).round(2));
        // Writing the fields does not move to another row, so the edits for lot, origin and third
        // party have to be refreshed by hand.
        cdsCE_Solicitacao_Transf_AlmoxarifadoAfterScroll();
        return;
    }
}

// Runs its checks from the cheapest to those needing the server or the class rules, and stops at
// the first that fails with the row still in editing. Saving itself is left to the base form.
void TfrmCE_Solicitacao_Transf_Almoxarifado::btnconfirmarClick()
{
    // Cleared first so that each early return below counts as not saved. The base confirm is
    // expected to set it, and the reload depends on it.
    Atualizacao_OK = false;
    if (!Gravar_Controle_Atual())
        return;
    // Read before saving, because the dataset leaves the Insert state once the row is posted; the
    // reload at the end still needs to know which case it was.
    const bool inserindo = Ds_padrao.state() == vx::DataSetState::Insert;
    const qint64 origem = Campo("ID_Almoxarifado")->asInteger();
    const qint64 destino = Campo("ID_Almoxarifado_Destino")->asInteger();
    // Tested before the comparison with the origin, so that a missing destination gets its own
    // message.
    if (destino <= 0) {
        vx::information(QStringLiteral("Obrigatório informar o Almoxarifado de Destino"));
        return;
    }
    if (destino == origem) {
        vx::information(QStringLiteral("Não é possível selecionar o Almoxarifado de Destino igual ao Almoxarifado de Origem"));
        return;
    }
    // One open request per lot of a third party; a saved request does not count against itself.
    QString outras = QStringLiteral("Select Count(*)  From CE_Solicitacao_Transf_Almoxarifado  Where ID_Empresa = %1"
                                    "    and Serie_Lote = %2    and ID_Lote = %3    and ID_Terceiro = %4"
                                    "    and ID_Status_Solic_Transf_Almox = %5")
                         .arg(vx::sqlNumber(Campo("ID_Empresa")->asInteger()), vx::sqlText(Campo("Serie_Lote")->asString()),
                              vx::sqlNumber(Campo("ID_Lote")->asInteger()), vx::sqlNumber(Campo("ID_Terceiro")->asInteger()),
                              vx::sqlNumber(vx::domain::Status_Transf_Almoxarifado::Aberta));
    // A request being inserted has no stored row to leave out. When request 57 is changed, the
    // condition "<> 57" is added and only other open requests for the lot are counted.
    if (!inserindo)
        outras += QStringLiteral("    and ID_Solicitacao_Transf_Almox <> ")
                  + vx::sqlNumber(Campo("ID_Solicitacao_Transf_Almox")->asInteger());
    if (vx::strToIntDef(Select_Generico_Valor_SCE(outras).trimmed(), 0) > 0) {
        vx::information(QStringLiteral("Existe uma Solicitação de Transferência de Almoxarifado não finalizada já cadastrada para este Lote"));
        return;
    }
    // Together with the next test this keeps a lot inside its class. A destination of class 0 is
    // refused too: from 3 to a warehouse 5 compares 2 with 0. An origin of class 0 passes both
    // tests, so the check made when the lot is picked is the one that keeps it out.
    if (transf_almox::Classe_Almoxarifado(origem) == 2 && transf_almox::Classe_Almoxarifado(destino) != 2) {
        vx::information(QStringLiteral("Lote nos Almoxarifados Estoque, Sobras, Venda Futura somente podem ser transferidos entre si mesmos"));
        return;
    }
    if (transf_almox::Classe_Almoxarifado(origem) == 1 && transf_almox::Classe_Almoxarifado(destino) != 1) {
        vx::information(QStringLiteral("Lote nos Almoxarifados Matéria-Prima e Matéria-Prima Reservada somente podem ser "
                                       "transferidos entre si mesmos"));
        return;
    }
    if (Campo("Justificativa_da_Transferencia")->asString().trimmed().isEmpty()) {
        vx::information(QStringLiteral("Obrigatório informar a Justificativa da Transferência"));
        return;
    }
    TfrmPadraoCadastro::btnconfirmarClick();
    if (!Atualizacao_OK)
        return;
    // A new request is found by going to the last row, a changed one by its number.
    Recarregar_Solicitacoes_Transf(inserindo);
    cdsCE_Solicitacao_Transf_AlmoxarifadoAfterScroll();
}

void TfrmCE_Solicitacao_Transf_Almoxarifado::btnCancelarClick()
{
    TfrmPadraoCadastro::btnCancelarClick();
    // A lot picked during the cancelled edit has already been written to the unbound edits, so
    // they must be filled again from the restored row.
    cdsCE_Solicitacao_Transf_AlmoxarifadoAfterScroll();
}

// The server's refusal is shown once the wait window is gone; the list shows the server's
// state either way.
void TfrmCE_Solicitacao_Transf_Almoxarifado::btnFinalizarClick()
{
    vx::ClientDataSet &ds = cdsCE_Solicitacao_Transf_Almoxarifado;
    // The command carries only the request's number, so the server works from the stored row;
    // values still being edited would not be part of it.
    if (Editando() || !ds.active() || ds.isEmpty())
        return;
    if (!vx::confirm(QStringLiteral("Deseja realmente Finalizar a Transferência?")))
        return;
    QDomDocument comando;
    Criar_Raiz_XML(comando, QStringLiteral("finalizar_solicitacao_transf_almoxarifado"));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_solicitacao_transf_almox"),
                           QString::number(Campo("ID_Solicitacao_Transf_Almox")->asInteger()));
    Mostrar_Mensagem_Aguarde();
    // Declared outside the try block so that the refusal text is still there after the wait window
    // has been closed.
    Resposta_Comando resposta;
    try {
        resposta = Executar_Comando(Enviar_Comando_SCE, comando);
        // Goes to the last row instead of looking for the same request: once concluded, it no
        // longer belongs to the default list of open ones.
        Recarregar_Solicitacoes_Transf(true);
        cdsCE_Solicitacao_Transf_AlmoxarifadoAfterScroll();
    } catch (...) {
        // A failure in the command or the reload must not leave the wait window open; the error
        // itself goes on to the caller.
        Esconder_Mensagem_Aguarde();
        throw;
    }
    Esconder_Mensagem_Aguarde();
    if (!resposta.Aceito())
        vx::information(resposta.Recusa);
}

void TfrmCE_Solicitacao_Transf_Almoxarifado::btnFiltrarClick()
{
    TfrmProcura_CE_Solicitacao_Transf_Almoxarifado procura(this);
    vx::showModal(procura);
    // Without a select from the dialog the current list and its filter stay as they are.
    if (procura.Sentenca_SQL_Retorno.isEmpty())
        return;
    // The filter becomes the base select, so that the reloads after a change keep it.
    Sentenca_SQL_Padrao = procura.Sentenca_SQL_Retorno;
    Sentenca_SQL_Atual = Sentenca_SQL_Padrao;
    Reabrir_Tabela(cdsCE_Solicitacao_Transf_Almoxarifado, Sentenca_SQL_Atual);
    cdsCE_Solicitacao_Transf_AlmoxarifadoAfterScroll();
}

// ---- Operations ----

QString TfrmCE_Solicitacao_Transf_Almoxarifado::Retornar_Nome_Almoxarifado(int ID_Almoxarifado)
{
    return Select_Generico_Valor_SCE(QStringLiteral("Select Nome_Almoxarifado  From PG_Almoxarifado  Where ID_Almoxarifado = ")
                                     + vx::sqlNumber(ID_Almoxarifado))
        .trimmed();
}

// Gives zero both for a lot without an acquisition cost, through IsNull, and for an empty reply,
// so the caller always has a number to round.
vx::Decimal TfrmCE_Solicitacao_Transf_Almoxarifado::Retornar_Custo_Unitario_Lote(const QString &Serie_Lote, qint64 ID_Lote)
{
    const QString custo = Select_Generico_Valor_SCE(
                              QStringLiteral("Select IsNull(Custo_Unitario_Aquisicao, 0)  From CE_Lote  Where ID_Empresa = %1"
                                             "    and Serie_Lote = %2    and ID_Lote = %3")
                                  .arg(vx::sqlNumber(frmMain->Empresa_Atual), vx::sqlText(Serie_Lote), vx::sqlNumber(ID_Lote)))
                              .trimmed();
    return custo.isEmpty() ? vx::Decimal() : vx::strToDecimal(custo);
}

// True means the lot must not be transferred: either its balance is not in exactly one warehouse,
// or that could not be established. An incomplete key, an empty reply and unreadable XML all count
// as the second case.
bool TfrmCE_Solicitacao_Transf_Almoxarifado::Verificar_Saldo_Varios_Almoxarifados(int ID_Empresa, const QString &Serie_Lote,
                                                                                    qint64 ID_Lote)
{
    if (ID_Empresa <= 0 || Serie_Lote.trimmed().isEmpty() || ID_Lote == 0)
        return true;
    QDomDocument pedido;
    Criar_Raiz_XML(pedido, QStringLiteral("retornar_saldos_em_estoque"));
    Adicionar_Elemento_XML(pedido, QStringLiteral("id_empresa"), QString::number(ID_Empresa));
    Adicionar_Elemento_XML(pedido, QStringLiteral("id_entidade"), QString::number(frmMain->Entidade_Atual));
    // The two limits ask for positive balances only, so that a warehouse the lot has already left
    // is not counted as a second one.
    Adicionar_Elemento_XML(pedido, QStringLiteral("saldo_atual_maior_que"), vx::floatToStr(0.001));
    Adicionar_Elemento_XML(pedido, QStringLiteral("saldo_atual_menor_que"), vx::floatToStr(9999.999));
    Adicionar_Elemento_XML(pedido, QStringLiteral("serie_lote"), Serie_Lote);
    Adicionar_Elemento_XML(pedido, QStringLiteral("id_lote"), QString::number(ID_Lote));
    const QString resposta = Enviar_Comando_SCE(Texto_Comando_XML(pedido));
    if (resposta.trimmed().isEmpty())
        return true;
    // A document of its own: the shared reply document may be in use by the caller.
    QDomDocument XML_Saldos;
    if (!Carregar_XML(XML_Saldos, resposta))
        return true;
    int almoxarifados = 0;
    // Counts the "almoxarifado" elements directly below the root. One gives false and lets the
    // transfer go on; two give true, and so does none.
    for (QDomElement e = XML_Saldos.documentElement().firstChildElement(QStringLiteral("almoxarifado")); !e.isNull();
         e = e.nextSiblingElement(QStringLiteral("almoxarifado")))
        ++almoxarifados;
    // A reply naming no warehouse (a refusal) cannot vouch for the lot either.
    return almoxarifados != 1;
}

// Reopens the list from the base select and chooses the row to stand on. Going to the last row
// relies on the index by request number set in the constructor, which makes it the one with the
// highest number.
void TfrmCE_Solicitacao_Transf_Almoxarifado::Recarregar_Solicitacoes_Transf(bool Ir_para_Ultimo)
{
    vx::ClientDataSet &ds = cdsCE_Solicitacao_Transf_Almoxarifado;
    // Taken before the reopening, which replaces the rows; 0 stands for no current row.
    const qint64 atual = ds.active() && !ds.isEmpty() ? Campo("ID_Solicitacao_Transf_Almox")->asInteger() : 0;
    Sentenca_SQL_Atual = Sentenca_SQL_Padrao;
    // Keeps the changed request in the list even if it no longer meets the filter. With request 57
    // the select ends in "or ID_Solicitacao_Transf_Almox = 57", and as And binds tighter than Or,
    // this adds that one row to the filtered ones. The base select must therefore end in its Where
    // clause, with no Order By after it.
    if (!Ir_para_Ultimo)
        Sentenca_SQL_Atual += QStringLiteral("   or ID_Solicitacao_Transf_Almox = ") + vx::sqlNumber(atual);
    Reabrir_Tabela(ds, Sentenca_SQL_Atual);
    if (Ir_para_Ultimo)
        ds.last();
    else
        ds.locate(QStringLiteral("ID_Solicitacao_Transf_Almox"), vx::Value(atual));
}

void registerWindows_UfrmCE_Solicitacao_Transf_Almoxarifado()
{
    vx::registerWindow<TfrmCE_Solicitacao_Transf_Almoxarifado>(QStringLiteral("TfrmCE_Solicitacao_Transf_Almoxarifado"));
}
