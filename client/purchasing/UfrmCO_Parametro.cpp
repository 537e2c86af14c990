/*
 * Edits the purchasing settings of the current company as a single record. The constructor does
 * the whole work: it loads the users for the combos, declares the fields together with their
 * controls and then opens the company's row of CO_Parametro. Two local helpers keep the user
 * combos and the value fields alike, and a new record gets its company from a handler set before
 * the table is opened.
 */
#include "client/purchasing/UfrmCO_Parametro.h"

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/UfrmMain.h"

#include "platform/format/SqlValue.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/WindowRegistry.h"

TfrmCO_Parametro::TfrmCO_Parametro(QWidget *owner) : TfrmPadraoCadastro(owner)
{
    setObjectName(QStringLiteral("frmCO_Parametro"));
    setWindowTitle(QStringLiteral("Cadastro Parâmetros para Módulo de Compras"));
    // Ctrl+I, Ctrl+A, Ctrl+C, Ctrl+D, Ctrl+S, Esc and Enter act only while their buttons are enabled.
    Atalhos_Somente_Habilitados = true;
    Abrir_Tabela(cdsCA_Entidade, QStringLiteral("Geral"), QStringLiteral("dspCA_Entidade"),
                 QStringLiteral("Select ID_Entidade, Descricao_Entidade  From CA_Entidade  Order By Descricao_Entidade"));
    using FT = vx::FieldType;
    auto form = Formulario(cdsCO_Parametro);
    // The combo stores ID_Entidade and shows Descricao_Entidade, so cdsCA_Entidade is opened
    // before the first call.
    const auto usuario = [&](const char *nome, const char *rotulo) {
        vx::DBLookupComboBox *combo =
            form.lookup({nome, rotulo, FT::Integer}, cdsCA_Entidade, QStringLiteral("ID_Entidade"), QStringLiteral("Descricao_Entidade"));
        combo->setMinimumWidth(280);
        return combo;
    };
    // These values hold 18 digits with 2 decimals, and the format keeps at least one digit before
    // the separator: 0.5 shows as 0.50.
    const auto diferenca = [&](const char *nome, const char *rotulo) {
        vx::Field *f = form.field({nome, rotulo, FT::BCD, 18});
        f->setPrecision(18, 2);
        f->setDisplayFormat(QStringLiteral("#####0.00"));
        form.calc(f)->setMaximumWidth(120);
    };
    // Required yet hidden: the user cannot fill it, so the new-record handler below has to, or an
    // inserted row would fail the required check.
    form.field({"ID_Empresa", "Empresa", FT::Integer, 0, vx::Required | vx::Hidden});
    dblkpID_Resp_Diverg_Recebimento = usuario("ID_Resp_Diverg_Recebimento", "Resp. Divergências Recebimento");
    diferenca("Dif_Max_Alteracao_Vlr_Merc_NF", "Dif. Max. Vlr. Mercadoria");
    diferenca("Dif_Max_Alteracao_Vlr_Total_NF", "Dif. Max. Vlr. Nota");
    dblkpID_Resp_Cancelamento_NF_Receb = usuario("ID_Resp_Cancelamento_NF_Receb", "Resp. Cancelamento do Recebimento");
    form.edit({"EMail_Informativo_Entr_Normal", "Email Inform. Entrada Normal", FT::String, 100})->setMinimumWidth(420);
    dblkpID_Resp_Compra_Improdutiva = usuario("ID_Resp_Compra_Improdutiva", "Resp. Compra Improdutiva");
    diferenca("Dif_Alt_Vlr_Merc_NF_Ret_Benef", "Dif. Máx. Alt. de Valor de Mercadoria no Ret. de Benef.: ");
    // Declared without a visible control, so the value stays part of the record but is not edited
    // here.
    form.field({"ID_Responsavel_Diretoria", "Responsável Diretoria", FT::Integer, 0, vx::Hidden});
    diferenca("Custo_Aquisicao_Medio_Sucatas", "Custo Médio de Aquisição de Sucatas: ");
    // The installation's texts, which the order print-outs and the steel mill's spreadsheet read.
    auto textos = form.group(QStringLiteral("gbTextos_Instalacao"), QStringLiteral("Textos da Instalação"));
    textos.edit({"Raiz_CNPJ_Usina_Planilha_Pedido", "Raiz CNPJ Usina (Planilha de Pedido)", FT::String, 8})->setMaximumWidth(100);
    textos.memo({"Nota_Portal_Fornecedor", "Nota do Portal do Fornecedor", FT::String, 500})->setMinimumWidth(520);
    textos.edit({"Nota_Envio_XML_NFe_Grupo_1", "Nota Envio XML NF-e (Grupo 1)", FT::String, 200})->setMinimumWidth(520);
    textos.edit({"Nota_Envio_XML_NFe_Grupo_10", "Nota Envio XML NF-e (Grupo 10)", FT::String, 200})->setMinimumWidth(520);
    // The NF-e mailboxes a receipt without its XML names to the supplier.
    textos.edit({"Email_Recebimento_NFe_1", "E-mail Recebimento NF-e 1", FT::String, 100})->setMinimumWidth(420);
    textos.edit({"Email_Recebimento_NFe_2", "E-mail Recebimento NF-e 2", FT::String, 100})->setMinimumWidth(420);
    form.stretch();

    // Runs when a record is inserted and reads the current company at that moment. It captures
    // nothing from the constructor, so it can outlive it.
    cdsCO_Parametro.onNewRecord = [](vx::ClientDataSet &ds) {
        ds.fieldByName(QStringLiteral("ID_Empresa"))->setAsInteger(frmMain->Empresa_Atual);
    };
    // Last step, once fields, controls and the new-record handler are in place. The filter by
    // company finds its settings row, or nothing if none was created yet.
    Abrir_Cadastro(QStringLiteral("SCO"), QStringLiteral("dspCO_Parametro"),
                   QStringLiteral("Select *  From CO_Parametro  Where ID_Empresa = ") + vx::sqlNumber(frmMain->Empresa_Atual));
}

void registerWindows_UfrmCO_Parametro()
{
    vx::registerWindow<TfrmCO_Parametro>(QStringLiteral("TfrmCO_Parametro"));
}
