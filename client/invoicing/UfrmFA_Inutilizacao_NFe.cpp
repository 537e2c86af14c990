/*
 * Keeps the current company's requests to void unused NF-e numbers and finalises them through a
 * server command. The base form does the inserting, editing and deleting; the handlers here put
 * checks before it and refresh the screen after it. Status_Atual is the gate: a request can be
 * changed, deleted or finalised only while it is Registrada.
 * cdsFA_Nota_Fiscal_InutilizacaoAfterScroll keeps the unbound name box and the Finalizar button in
 * step with the current row, so whatever reloads or changes that row has to end by calling it.
 */
#include "client/invoicing/UfrmFA_Inutilizacao_NFe.h"

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/XML_Comandos.h"

#include "domain/Codes.h"
#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"
#include "platform/system/Clock.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/WindowRegistry.h"

#include <QDomDocument>
#include <QLineEdit>
#include <QPushButton>

TfrmFA_Inutilizacao_NFe::TfrmFA_Inutilizacao_NFe(QWidget *owner) : TfrmPadraoCadastro(owner)
{
    setObjectName(QStringLiteral("frmFA_Inutilizacao_NFe"));
    setWindowTitle(QStringLiteral("Inutilização de NF-e"));
    Atalhos_Somente_Habilitados = true;
    // Opened before the form is built, because the status lookup below takes its descriptions from
    // this table.
    Abrir_Tabela(cdsFA_Status_Nota_Fiscal_Inutilizacao, QStringLiteral("SFA"), QStringLiteral("dspFA_Status_Nota_Fiscal_Inutilizacao"),
                 QStringLiteral("Select *  From FA_Status_Nota_Fiscal_Inutilizacao"));

    using vx::FieldType;
    auto form = Formulario(cdsFA_Nota_Fiscal_Inutilizacao);
    auto chave = form.row();
    chave.edit({"ID_Serie", "Série", FieldType::Integer, 0, vx::Required});
    // Not marked Required: btnconfirmarClick checks the number itself and gives its own message.
    chave.edit({"ID_Nota_Fiscal", "NF-e", FieldType::Integer});
    form.field({"ID_Empresa", "Empresa", FieldType::Integer, 0, vx::Required | vx::Hidden});
    form.field({"ID_Resp_Inutilizacao", "Responsável", FieldType::Integer, 0, vx::Hidden});
    auto quem = form.row();
    // Not bound to a field: the row stores the person's ID in a hidden field, and the after-scroll
    // handler fills in the name.
    edtResponsavel_Inutilizacao = quem.layout().field<QLineEdit>(QStringLiteral("Responsável Inutilização"),
                                                                 QStringLiteral("edtResponsavel_Inutilizacao"));
    edtResponsavel_Inutilizacao->setReadOnly(true);
    // Set by a new row, never typed.
    quem.edit({"Data_Inclusao", "Data Inutilização", FieldType::DateTime})->setReadOnly(true);
    auto status = form.row();
    // Disabled because the status is not the user's to choose: a new row starts as Registrada, and
    // Finalizar asks the server to change it.
    status.lookup({"ID_Status_NF_Inutilizacao", "Status", FieldType::Integer}, cdsFA_Status_Nota_Fiscal_Inutilizacao,
                  QStringLiteral("ID_Status_NF_Inutilizacao"), QStringLiteral("Descr_Status_NF_Inutilizacao"))
        ->setEnabled(false);
    btnFinalizar = status.layout().button(QStringLiteral("btnFinalizar"), QStringLiteral("&Finalizar"), [this] { btnFinalizarClick(); });
    btnFinalizar->setToolTip(QStringLiteral("Finalizar Nota Fiscal"));
    form.edit({"Motivo_Solicitacao_Inutilizacao", "Motivo", FieldType::String, 250});

    // The authority's answer, written by the server.
    auto nfe = form.group(QStringLiteral("pnlNFe"), QStringLiteral("NF-e"));
    nfe.edit({"NFE_Chave_Acesso", "Chave de Acesso", FieldType::String, 100, vx::ReadOnly});
    auto envio = nfe.row();
    envio.edit({"NFE_Numero_Lote", "Lote", FieldType::String, 20, vx::ReadOnly});
    envio.edit({"NFE_Data_Protocolo_Envio", "Data Protocolo Envio", FieldType::DateTime, 0, vx::ReadOnly});
    envio.edit({"NFE_Numero_Protocolo_Envio", "Protocolo Envio", FieldType::String, 50, vx::ReadOnly});
    auto autorizacao = nfe.row();
    autorizacao.edit({"NFE_Data_Protocolo_Autoriz", "Data Protocolo Autorização", FieldType::DateTime, 0, vx::ReadOnly});
    autorizacao.edit({"NFE_Numero_Protocolo_Autoriz", "Protocolo Autorização", FieldType::String, 50, vx::ReadOnly});
    nfe.edit({"NFE_Digito_Validacao", "Dígito de Validação", FieldType::String, 50, vx::ReadOnly});
    auto retorno = nfe.row();
    retorno.edit({"NFE_Retorno_Codigo_Status", "Cód. Status", FieldType::String, 10, vx::ReadOnly});
    retorno.edit({"NFE_Retorno_Descr_Status", "Descrição Status", FieldType::String, 100, vx::ReadOnly});
    form.stretch();

    // The events are attached before the table opens, so they already apply to its first row. The
    // direct call after opening sets the name and the button for an empty list as well.
    cdsFA_Nota_Fiscal_Inutilizacao.afterScroll = [this](vx::ClientDataSet &) { cdsFA_Nota_Fiscal_InutilizacaoAfterScroll(); };
    cdsFA_Nota_Fiscal_Inutilizacao.onNewRecord = [this](vx::ClientDataSet &) { cdsFA_Nota_Fiscal_InutilizacaoNewRecord(); };
    Abrir_Cadastro(QStringLiteral("SFA"), QStringLiteral("dspFA_Nota_Fiscal_Inutilizacao"),
                   QStringLiteral("Select *  From FA_Nota_Fiscal_Inutilizacao  Where ID_Empresa = %1 Order By ID_Serie, ID_Nota_Fiscal")
                       .arg(vx::sqlNumber(frmMain->Empresa_Atual)));
    cdsFA_Nota_Fiscal_InutilizacaoAfterScroll();
}

vx::Field *TfrmFA_Inutilizacao_NFe::Campo(const char *Nome) const
{
    return cdsFA_Nota_Fiscal_Inutilizacao.fieldByName(QString::fromLatin1(Nome));
}

// Returns 0 for a closed or empty dataset, so callers can compare the result with Registrada
// without first testing for a row.
qint64 TfrmFA_Inutilizacao_NFe::Status_Atual() const
{
    const vx::ClientDataSet &ds = cdsFA_Nota_Fiscal_Inutilizacao;
    return ds.active() && !ds.isEmpty() ? Campo("ID_Status_NF_Inutilizacao")->asInteger() : 0;
}

// Runs on each scroll and is also called directly by the button handlers. A row with a responsible
// person costs one server query for the name; without a row or a person the box is emptied.
void TfrmFA_Inutilizacao_NFe::cdsFA_Nota_Fiscal_InutilizacaoAfterScroll()
{
    const vx::ClientDataSet &ds = cdsFA_Nota_Fiscal_Inutilizacao;
    const qint64 responsavel = ds.active() && !ds.isEmpty() ? Campo("ID_Resp_Inutilizacao")->asInteger() : 0;
    edtResponsavel_Inutilizacao->setText(
        responsavel > 0 ? Select_Generico_Valor_SFA(QStringLiteral("Select Descricao_Entidade  From CA_Entidade  Where ID_Entidade = ")
                                                    + vx::sqlNumber(responsavel))
                              .trimmed()
                        : QString());
    // A new row that is still being typed is Registrada too and enables the button, which is why
    // btnFinalizarClick tests Editando() itself.
    btnFinalizar->setEnabled(Status_Atual() == vx::domain::Status_NF_Inutilizacao::Registrada);
}

// The latest series already started in the company, the user, now and "recorded".
void TfrmFA_Inutilizacao_NFe::cdsFA_Nota_Fiscal_InutilizacaoNewRecord()
{
    // Read once, so that the date that selects the series and the date stored in the row are the
    // same instant.
    const QDateTime agora = vx::now();
    // Takes the highest series number whose start date has been reached: if 1 and 2 have started
    // and 3 starts next month, the result is 2. A company with no started series gets 0. The value
    // is a proposal, as the series field stays editable.
    const QString serie = Select_Generico_Valor_SFA(
        QStringLiteral("Select IsNull(Max(ID_Serie), 0) As Novo_ID_Serie  From PG_Serie  Where ID_Empresa = %1   and Data_Inicio_Serie <= %2")
            .arg(vx::sqlNumber(frmMain->Empresa_Atual), vx::sqlDateTime(agora)));
    Campo("ID_Serie")->setAsInteger(vx::strToIntDef(serie.trimmed(), 0));
    Campo("ID_Empresa")->setAsInteger(frmMain->Empresa_Atual);
    Campo("ID_Resp_Inutilizacao")->setAsInteger(frmMain->Entidade_Atual);
    Campo("Data_Inclusao")->setAsDateTime(agora);
    Campo("ID_Status_NF_Inutilizacao")->setAsInteger(vx::domain::Status_NF_Inutilizacao::Registrada);
}

void TfrmFA_Inutilizacao_NFe::btnAlterarClick()
{
    if (Status_Atual() != vx::domain::Status_NF_Inutilizacao::Registrada) {
        vx::information(QStringLiteral("Status Atual não permite alteração"));
        return;
    }
    TfrmPadraoCadastro::btnAlterarClick();
}

void TfrmFA_Inutilizacao_NFe::btnExcluirClick()
{
    // Cleared before the status check, so that a refused deletion does not leave the success of an
    // earlier operation standing.
    Atualizacao_OK = false;
    if (Status_Atual() != vx::domain::Status_NF_Inutilizacao::Registrada) {
        vx::information(QStringLiteral("Status Atual não permite a exclusão"));
        return;
    }
    TfrmPadraoCadastro::btnExcluirClick();
    // After a deletion another row, or none, is current.
    cdsFA_Nota_Fiscal_InutilizacaoAfterScroll();
}

void TfrmFA_Inutilizacao_NFe::btnconfirmarClick()
{
    Atualizacao_OK = false;
    // Has to succeed before the checks below, since they read the dataset's fields and not the
    // controls. Each early return skips the base handler, so nothing is saved. A reason made up of
    // blanks counts as missing.
    if (!Gravar_Controle_Atual())
        return;
    if (Campo("ID_Nota_Fiscal")->isNull()) {
        vx::information(QStringLiteral("Obrigatório informar a NF-e a ser cancelada"));
        return;
    }
    if (Campo("Motivo_Solicitacao_Inutilizacao")->asString().trimmed().isEmpty()) {
        vx::information(QStringLiteral("Obrigatório informar o motivo da Inutilização da NF-e"));
        return;
    }
    TfrmPadraoCadastro::btnconfirmarClick();
    cdsFA_Nota_Fiscal_InutilizacaoAfterScroll();
}

void TfrmFA_Inutilizacao_NFe::btnCancelarClick()
{
    TfrmPadraoCadastro::btnCancelarClick();
    cdsFA_Nota_Fiscal_InutilizacaoAfterScroll();
}

void TfrmFA_Inutilizacao_NFe::btnFiltrarClick()
{
    TfrmPadraoCadastro::btnFiltrarClick();
    // The base handler runs first because the table is reopened with Sentenca_SQL_Atual as it
    // stands afterwards.
    Reabrir_Tabela(cdsFA_Nota_Fiscal_Inutilizacao, Sentenca_SQL_Atual);
    cdsFA_Nota_Fiscal_InutilizacaoAfterScroll();
}

void TfrmFA_Inutilizacao_NFe::btnFinalizarClick()
{
    vx::ClientDataSet &ds = cdsFA_Nota_Fiscal_Inutilizacao;
    // A row still being edited may differ from what the server holds, and the command names the
    // request by its key alone, so finalising waits until the edit has ended.
    if (Editando() || !ds.active() || ds.isEmpty())
        return;
    if (Status_Atual() != vx::domain::Status_NF_Inutilizacao::Registrada) {
        vx::information(QStringLiteral("Status Atual não permite a Inutilização"));
        return;
    }
    // Copied before the table is reopened, because the command needs the key now and locate needs
    // it again on the reloaded rows.
    const qint64 serie = Campo("ID_Serie")->asInteger();
    const qint64 numero = Campo("ID_Nota_Fiscal")->asInteger();
    // A number that already belongs to an invoice cannot be voided, so a single match in
    // FA_Nota_Fiscal stops the operation before the user is asked to confirm.
    const QString usadas = Select_Generico_Valor_SFA(
        QStringLiteral("Select Count(*) as Contador  From FA_Nota_Fiscal  Where ID_Serie = %1   and ID_Nota_Fiscal = %2")
            .arg(vx::sqlNumber(serie), vx::sqlNumber(numero)));
    if (vx::strToIntDef(usadas.trimmed(), 0) > 0) {
        vx::information(QStringLiteral("Impossível Inutilizar a NF-e, pois a mesma consta na tabela de Notas Fiscais. Verifique!"));
        return;
    }
    if (vx::confirmCancel(QStringLiteral("Confirma a Inutilização da numeração da Nf-e?")) != vx::Answer::Yes)
        return;
    // The status is not written to the local dataset: the command carries the key and the wanted
    // status, the server makes the change, and the reopened table shows the outcome.
    QDomDocument comando;
    Criar_Raiz_XML(comando, QStringLiteral("alterar_status_nf_inutilizacao"));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_serie"), QString::number(serie));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_nota_fiscal"), QString::number(numero));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_status_nf_inutilizacao"), QString::number(vx::domain::Status_NF_Inutilizacao::Finalizada));
    const Resposta_Comando resposta = Executar_Comando(Enviar_Comando_SFA, comando);
    // Goes back to the standard select, which drops the user's filter; a filter on the old status,
    // for instance, would hide the row just finalised. The reload also happens after a refusal, so
    // the stored status is on screen when the message appears.
    Sentenca_SQL_Atual = Sentenca_SQL_Padrao;
    Reabrir_Tabela(ds, Sentenca_SQL_Atual);
    // Reopening loses the position, so the request is found again by series and number together.
    ds.locate(QStringLiteral("ID_Serie;ID_Nota_Fiscal"), {vx::Value(serie), vx::Value(numero)});
    cdsFA_Nota_Fiscal_InutilizacaoAfterScroll();
    // A refusal (the request changed on the server meanwhile) is told, not passed over.
    if (!resposta.Aceito())
        vx::information(resposta.Recusa);
}

void registerWindows_UfrmFA_Inutilizacao_NFe()
{
    vx::registerWindow<TfrmFA_Inutilizacao_NFe>(QStringLiteral("TfrmFA_Inutilizacao_NFe"));
}
