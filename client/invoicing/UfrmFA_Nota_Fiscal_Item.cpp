/*
 * Edits the items of one invoice, under rules that depend on the invoice's status, its CFOP and
 * whether the item came from a shipment or a request. The opener leaves the invoice's key as a
 * property; FormShow takes it and reopens the table on that invoice. Moving between rows runs
 * Atualizar_Item, which refreshes names, locks and the operation types on offer. Changing the type
 * asks the server for tax rates, and leaving quantity, price or pieces recomputes the value. The
 * refresh and the type-change handler share the flag Atualizando_, which keeps one from setting
 * off the other.
 */
#include "client/invoicing/UfrmFA_Nota_Fiscal_Item.h"

#include "client/invoicing/UfrmFA_Nota_Fiscal_Dados_Importacao.h"
#include "client/invoicing/UfrmFA_Nota_Fiscal_Item_Comprimento.h"
#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Consultas.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/XML_Comandos.h"

#include "domain/Codes.h"
#include "platform/format/DecimalFormat.h"
#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/PublicFields.h"
#include "platform/widgets/WindowRegistry.h"

#include <QLineEdit>
#include <QVariantMap>

namespace {

using FT = vx::FieldType;

const QString kItemNFStatusImpede = QStringLiteral("O Status da Nota Fiscal impede que o item sofra alguma alteração!");

// The record in the table's order (grid, filter and required check follow it).
const vx::FieldRow kCamposItemNF[] = {
    {"ID_Serie", "Série", FT::Integer, 0, 0, vx::Required},
    {"ID_Nota_Fiscal", "Nota Fiscal", FT::Integer, 0, 0, vx::Required},
    {"ID_Nota_Fiscal_Item", "Item", FT::Integer, 0, 0, vx::Required},
    {"ID_Empresa", "Empresa", FT::Integer, 0, 0, vx::Required | vx::Hidden},
    {"ID_Empresa_do_Estoque", "Empresa do Estoque", FT::Integer, 0, 0, vx::Hidden},
    {"ID_Entrada_Saida", "Tipo de NF", FT::Integer, 0, 0, vx::Required},
    {"ID_Pedido_Venda", "Pedido", FT::Integer, 0, 0, vx::ReadOnly},
    {"ID_Pedido_Venda_Item", "Item PV", FT::Integer, 0, 0, vx::ReadOnly},
    // The order item's delivery day, a date as in the order, though this column holds date-times.
    {"Data_Entrega_Item_PV", "Entrega", FT::Date, 0, 0, vx::ReadOnly | vx::Hidden},
    {"ID_Solicitacao_NF", "Solicitação NF", FT::Integer, 0, 0, vx::ReadOnly},
    {"ID_Solicitacao_NF_Item", "Item Sol. NF", FT::Integer, 0, 0, vx::ReadOnly},
    {"ID_Ordem_Producao", "OP", FT::Integer, 0, 0, vx::ReadOnly | vx::Hidden},
    {"ID_Ordem_Producao_Proc", "Processo OP", FT::Integer, 0, 0, vx::ReadOnly | vx::Hidden},
    {"ID_Carregamento", "Carregamento", FT::Integer, 0, 0, vx::ReadOnly},
    {"ID_Carregamento_Item", "Item Carreg.", FT::Integer, 0, 0, vx::ReadOnly},
    {"ID_Expedicao_Criada", "Expedição", FT::Integer, 0, 0, vx::ReadOnly | vx::Hidden},
    {"ID_Produto_Item_Fat", "Produto", FT::Integer},
    {"Serie_Lote_Item_Fat", "Série Lote", FT::String, 1, 0, vx::Hidden},
    {"ID_Lote_Item_Fat", "Lote", FT::Integer, 0, 0, vx::Hidden},
    {"ID_Almox_Item_Fat", "Almoxarifado", FT::Integer, 0, 0, vx::Hidden},
    {"ID_Terceiro_Item_Fat", "Terceiro", FT::Integer, 0, 0, vx::Hidden},
    {"Descricao_Item_Fat", "Descrição", FT::String, 80, 0, vx::Required},
    {"Codigo_Unidade", "Unidade", FT::String, 3},
    {"Quantidade_Item_Fat", "Quantidade", FT::BCD, 18, 3, vx::Required},
    {"Quantidade_Bruta_Item_Fat", "Qtde. Bruta", FT::BCD, 18, 3},
    // Whole pieces are typed, though the column takes fractions.
    {"Qtde_Pecas_Item_Fat", "Peças", FT::Integer},
    {"Preco_Unitario_Item_Fat", "Preço Unitário", FT::BCD, 18, 5},
    {"Valor_Item_Fat", "Valor do Item", FT::BCD, 18, 2},
    {"Valor_Frete_Item_Fat", "Frete", FT::BCD, 18, 2},
    {"Valor_Seguro_Item_Fat", "Seguro", FT::BCD, 18, 2},
    {"Outras_Desp_Acess_Item_Fat", "Outras Despesas", FT::BCD, 18, 2},
    {"Valor_ZFranca_Item_Fat", "Desconto Zona Franca", FT::BCD, 18, 2},
    {"Insumos_Empregados_Item_Fat", "Insumos Empregados", FT::BCD, 18, 2, vx::ReadOnly},
    {"IPI_Aliquota_Item_Fat", "% IPI", FT::BCD, 6, 2},
    {"IPI_Base_Item_Fat", "Base IPI", FT::BCD, 18, 2},
    {"IPI_Isentos_Item_Fat", "IPI Isentos", FT::BCD, 18, 2},
    {"IPI_Outros_Item_Fat", "IPI Outros", FT::BCD, 18, 2},
    {"IPI_Valor_Item_Fat", "Valor IPI", FT::BCD, 18, 2},
    {"Codigo_IPI_CST", "CST IPI", FT::String, 2, 0, vx::ReadOnly},
    {"Codigo_Enquadramento_Legal_IPI", "Enquadr. Legal IPI", FT::Integer, 0, 0, vx::ReadOnly},
    {"ICMS_Aliquota_Item_Fat", "% ICMS", FT::BCD, 6, 2},
    {"ICMS_Reducao_Item_Fat", "% Redução ICMS", FT::BCD, 8, 2},
    {"ICMS_Base_Item_Fat", "Base ICMS", FT::BCD, 18, 2},
    {"ICMS_Isentos_Item_Fat", "ICMS Isentos", FT::BCD, 18, 2},
    {"ICMS_Outros_Item_Fat", "ICMS Outros", FT::BCD, 18, 2},
    {"ICMS_Valor_Item_Fat", "Valor ICMS", FT::BCD, 18, 2},
    {"Codigo_ICMS_CST", "CST ICMS", FT::String, 2, 0, vx::ReadOnly},
    {"PIS_Aliquota_Item_Fat", "% PIS", FT::BCD, 6, 2, vx::ReadOnly},
    {"COFINS_Aliquota_Item_Fat", "% COFINS", FT::BCD, 6, 2, vx::ReadOnly},
    {"Codigo_PIS_COFINS_CST", "CST PIS/COFINS", FT::String, 2, 0, vx::ReadOnly},
    {"ICMS_Interest_Diferencial_Aliqu", "% Dif. Alíquota", FT::BCD, 6, 2},
    {"ICMS_Interest_Perc_FCP", "% FCP", FT::BCD, 6, 2},
    {"ICMS_Interest_Perc_UF_Destino", "% UF Destino", FT::BCD, 6, 2},
    {"ICMS_Interest_Valor_FCP", "Valor FCP", FT::BCD, 18, 2},
    {"ICMS_Interest_Valor_UF_Destino", "Valor UF Destino", FT::BCD, 18, 2},
    {"ICMS_Interest_Valor_UF_Origem", "Valor UF Origem", FT::BCD, 18, 2},
};

// The operations whose unit price may be corrected on generated items, and the pairs an item
// may be switched between (own production and resale, and the like), by CFOP identifier.
struct TipoCFOP_NF {
    const char *identificador;
    // The kind looked up together with the identifier: "E" for 208 and 209, "S" for the rest.
    const char *tipo;
};
// A row here frees the unit price on generated items of that operation and nothing else: their
// quantities stay locked, and items typed by hand have a free price whatever their type.
const TipoCFOP_NF kTiposPrecoLivre[] = {{"201", "S"}, {"202", "S"}, {"503", "S"}, {"901", "S"}, {"905", "S"}, {"903", "S"},
                                        {"116", "S"}, {"151", "S"}, {"152", "S"}, {"949", "S"}, {"208", "E"}, {"209", "E"}};
// All are looked up with "S". An identifier belongs in one pair only: Atualizar_Item stops at the
// first pair that holds the item's type, so a second pair with it would not be offered.
const char *const kParesTipos[][2] = {{"101", "102"}, {"107", "108"}, {"118", "122"}, {"501", "502"}};

// Builds a display box tied to no field of the record. Atualizar_Item writes its text, so nothing
// shown in it is saved with the item.
QLineEdit *somenteLeituraNF(vx::FormBuilder &linha, const QString &legenda, const char *nome, int largura)
{
    auto *e = linha.field<QLineEdit>(legenda, QString::fromLatin1(nome));
    e->setReadOnly(true);
    e->setMinimumWidth(largura);
    return e;
}

} // namespace

// The order of the steps counts: fields are declared before the controls that bind to them, events
// are hooked before the item table is opened, and the permission is read before Navegar, which
// tests it. The invoice is not known yet; its key is read in FormShow.
TfrmFA_Nota_Fiscal_Item::TfrmFA_Nota_Fiscal_Item(QWidget *owner) : TfrmPadraoCadastro(owner)
{
    setObjectName(QStringLiteral("frmFA_Nota_Fiscal_Item"));
    setWindowTitle(QStringLiteral("Cadastro de Itens de Nota Fiscal"));
    // Ctrl+A, Ctrl+C and Esc act only while their buttons are enabled.
    Atalhos_Somente_Habilitados = true;

    // Opened on ID 0 to have the two columns that the lookup binds to; Atualizar_Item reopens it
    // with the types the current item may take.
    Abrir_Tabela(cdsPG_Entrada_Saida, QStringLiteral("Geral"), QStringLiteral("dspPG_Entrada_Saida"),
                 QStringLiteral("Select ID_Entrada_Saida, Descricao_Entrada_Saida From PG_Entrada_Saida Where ID_Entrada_Saida = 0"));

    auto form = Formulario(cdsFA_Nota_Fiscal_Item);
    const QHash<QString, vx::Field *> campos = vx::declareFieldRows(cdsFA_Nota_Fiscal_Item, kCamposItemNF, vx::groupedDecimalFormat);
    // Holds the hash by reference, so it serves only inside this constructor; the handlers go
    // through Campo. A name without a row in kCamposItemNF gives a null pointer, so a new control
    // needs its row there first.
    const auto c = [&campos](const char *nome) { return campos.value(QString::fromLatin1(nome)); };
    // Worked out in memory from ID_Serie, not a column of the table.
    auto *identificador = cdsFA_Nota_Fiscal_Item.addCalculatedField(QStringLiteral("Identificador_Serie"), FT::String, 1);
    identificador->setDisplayLabel(QStringLiteral("Série NF"));
    cdsFA_Nota_Fiscal_Item.onCalcFields = [](vx::ClientDataSet &ds) {
        ds.fieldByName(QStringLiteral("Identificador_Serie"))
            ->setAsString(frmMain->Retornar_Identificador_Serie_NF(int(ds.fieldByName(QStringLiteral("ID_Serie"))->asInteger())));
    };

    auto chave = form.row();
    // The key is the window's to give (onNewRecord): shown, never typed.
    chave.edit(c("ID_Nota_Fiscal"))->setReadOnly(true);
    chave.edit(c("ID_Nota_Fiscal_Item"))->setReadOnly(true);
    lkpID_Entrada_Saida = chave.lookup(c("ID_Entrada_Saida"), cdsPG_Entrada_Saida, QStringLiteral("ID_Entrada_Saida"),
                                       QStringLiteral("Descricao_Entrada_Saida"), QStringLiteral("lkpID_Entrada_Saida"));
    auto origem = form.row();
    // These keys are read-only in kCamposItemNF. They tell where an item came from, and
    // Item_Gerado decides the locks from the request and shipment numbers.
    for (const char *nome : {"ID_Pedido_Venda", "ID_Pedido_Venda_Item", "ID_Solicitacao_NF", "ID_Solicitacao_NF_Item", "ID_Carregamento",
                             "ID_Carregamento_Item"})
        origem.edit(c(nome));
    auto material = form.row();
    material.edit(c("ID_Produto_Item_Fat"));
    edtProduto = somenteLeituraNF(material.layout(), QStringLiteral("Descrição do Produto"), "edtProduto", 240);
    edtLote = somenteLeituraNF(material.layout(), QStringLiteral("Lote"), "edtLote", 70);
    auto nomes = form.row();
    edtAlmoxarifado = somenteLeituraNF(nomes.layout(), QStringLiteral("Almoxarifado"), "edtAlmoxarifado", 160);
    edtTerceiro = somenteLeituraNF(nomes.layout(), QStringLiteral("Terceiro"), "edtTerceiro", 160);
    edtClassificacao_Fiscal = somenteLeituraNF(nomes.layout(), QStringLiteral("Classif. Fiscal"), "edtClassificacao_Fiscal", 90);
    edtDescricao_Classif_Fiscal = somenteLeituraNF(nomes.layout(), QStringLiteral("Descrição Classif. Fiscal"), "edtDescricao_Classif_Fiscal", 200);
    auto descricao = form.row();
    descricao.edit(c("Descricao_Item_Fat"));
    descricao.edit(c("Codigo_Unidade"));
    auto quantidades = form.row();
    // Kept as members because FormShow and Atualizar_Item lock the quantities and the price, and
    // leaving quantity, pieces or price recomputes the value.
    dbcalcQuantidade_Item_Fat = quantidades.calc(c("Quantidade_Item_Fat"));
    dbcalcQuantidade_Bruta_Item_Fat = quantidades.calc(c("Quantidade_Bruta_Item_Fat"));
    dbedtQtde_Pecas_Item_Fat = quantidades.edit(c("Qtde_Pecas_Item_Fat"));
    dbcalcPreco_Unitario_Item_Fat = quantidades.calc(c("Preco_Unitario_Item_Fat"));
    // Stays open to typing: a value entered by hand holds until quantity, price or pieces is left
    // again with figures to compute from.
    quantidades.calc(c("Valor_Item_Fat"));
    auto valores = form.row();
    for (const char *nome : {"Valor_Frete_Item_Fat", "Valor_Seguro_Item_Fat", "Outras_Desp_Acess_Item_Fat", "Valor_ZFranca_Item_Fat",
                             "Insumos_Empregados_Item_Fat"})
        valores.calc(c(nome));
    auto ipi = form.group(QStringLiteral("gbIPI"), QStringLiteral("IPI")).row();
    for (const char *nome : {"IPI_Aliquota_Item_Fat", "IPI_Base_Item_Fat", "IPI_Isentos_Item_Fat", "IPI_Outros_Item_Fat", "IPI_Valor_Item_Fat"})
        ipi.calc(c(nome));
    ipi.edit(c("Codigo_IPI_CST"));
    ipi.edit(c("Codigo_Enquadramento_Legal_IPI"));
    auto icms = form.group(QStringLiteral("gbICMS"), QStringLiteral("ICMS")).row();
    for (const char *nome : {"ICMS_Aliquota_Item_Fat", "ICMS_Reducao_Item_Fat", "ICMS_Base_Item_Fat", "ICMS_Isentos_Item_Fat",
                             "ICMS_Outros_Item_Fat", "ICMS_Valor_Item_Fat"})
        icms.calc(c(nome));
    icms.edit(c("Codigo_ICMS_CST"));
    auto pis = form.group(QStringLiteral("gbPIS_COFINS"), QStringLiteral("PIS/COFINS")).row();
    pis.calc(c("PIS_Aliquota_Item_Fat"));
    pis.calc(c("COFINS_Aliquota_Item_Fat"));
    pis.edit(c("Codigo_PIS_COFINS_CST"));
    auto interestadual = form.group(QStringLiteral("gbICMS_Interestadual"), QStringLiteral("ICMS Interestadual")).row();
    for (const char *nome : {"ICMS_Interest_Diferencial_Aliqu", "ICMS_Interest_Perc_FCP", "ICMS_Interest_Perc_UF_Destino",
                             "ICMS_Interest_Valor_FCP", "ICMS_Interest_Valor_UF_Destino", "ICMS_Interest_Valor_UF_Origem"})
        interestadual.calc(c(nome));
    form.stretch();

    // ---- Toolbar ----
    btnFiltrar->setVisible(false);
    btnImprimir->setVisible(true);
    // The cast is not checked at run time, so the toolbar's layout must be a QHBoxLayout.
    vx::ToolBarBuilder bar(Too_padrao, static_cast<QHBoxLayout *>(Too_padrao->layout()));
    bar.separator();
    btnComprimentos = bar.button(QStringLiteral("btnComprimentos"), QStringLiteral("comprimento"), QStringLiteral("Comprimentos do Item"),
                                 [this] { btnComprimentosClick(); });
    btnPVItem = bar.button(QStringLiteral("btnPVItem"), QStringLiteral("pedido_venda"), QStringLiteral("Visualizar PV/Item"),
                           [this] { btnPVItemClick(); });
    btnSolicitacao_NF = bar.button(QStringLiteral("btnSolicitacao_NF"), QStringLiteral("solicitacoes_nf"), QStringLiteral("Solicitação de NF"),
                                   [this] { btnSolicitacao_NFClick(); });
    btnDados_Importacao = bar.button(QStringLiteral("btnDados_Importacao"), QStringLiteral("dados_importacao"),
                                     QStringLiteral("Dados de Importação"), [this] { btnDados_ImportacaoClick(); });
    btnCadastro_de_Produtos = bar.button(QStringLiteral("btnCadastro_de_Produtos"), QStringLiteral("cadastro_produto"),
                                         QStringLiteral("Cadastro de Produtos"), [this] { btnCadastro_de_ProdutosClick(); });

    // ---- Events ----
    cdsFA_Nota_Fiscal_Item.afterScroll = [this](vx::ClientDataSet &ds) {
        if (!ds.eof() || !ds.isEmpty())
            Atualizar_Item();
    };
    // Series and invoice come from keyNota_Fiscal_Item, so Ler_Propriedades must have run before
    // the first insert.
    cdsFA_Nota_Fiscal_Item.onNewRecord = [this](vx::ClientDataSet &) {
        const int empresa = frmMain->Empresa_Atual;
        Campo("ID_Empresa")->setAsInteger(empresa);
        // Stock may be held by another company. If company 4 appears as ID_Empresa_51 in a row
        // whose ID_Empresa is 2, the item gets 2; with no such row the answer becomes 0 and the
        // item gets 4.
        const qint64 estoque = vx::strToIntDef(
            Select_Generico_Valor_SFA(QStringLiteral("Select ID_Empresa From PG_Parametro Where ID_Empresa_51 = %1").arg(vx::sqlNumber(empresa))).trimmed(), 0);
        Campo("ID_Empresa_do_Estoque")->setAsInteger(estoque > 0 ? estoque : empresa);
        Campo("ID_Serie")->setAsInteger(keyNota_Fiscal_Item.ID_Serie);
        Campo("ID_Nota_Fiscal")->setAsInteger(keyNota_Fiscal_Item.ID_Nota_Fiscal);
        // One above the highest number in use: items 1, 2 and 5 give 6, and an invoice without
        // items gives 0 + 1 = 1. The last argument is the fallback for an answer that is not a
        // number.
        Campo("ID_Nota_Fiscal_Item")->setAsInteger(vx::strToIntDef(
            Select_Generico_Valor_SFA(QStringLiteral("Select IsNull(Max(ID_Nota_Fiscal_Item), 0) + 1 As Novo_ID From FA_Nota_Fiscal_Item "
                                                     "Where ID_Empresa = %1 and ID_Serie = %2 and ID_Nota_Fiscal = %3")
                                          .arg(vx::sqlNumber(empresa), vx::sqlNumber(keyNota_Fiscal_Item.ID_Serie),
                                               vx::sqlNumber(keyNota_Fiscal_Item.ID_Nota_Fiscal)))
                .trimmed(),
            1));
    };
    // Hooked on the field and not on the lookup, so a type set by code is heard as well; the
    // handler itself sorts out the changes it must ignore.
    c("ID_Entrada_Saida")->onChange = [this](vx::Field &) { lkpID_Entrada_SaidaChange(); };
    // If the commit fails the field still holds its old figure, so the handler stops before
    // computing a value from it.
    for (QWidget *valor : std::initializer_list<QWidget *>{dbcalcQuantidade_Item_Fat, dbcalcPreco_Unitario_Item_Fat, dbedtQtde_Pecas_Item_Fat})
        vx::onExit(valor, [this, valor] {
            // The control writes its text after the exit is heard: the value is read once written.
            if (auto *ligado = dynamic_cast<vx::FieldBound *>(valor); ligado && !ligado->commit())
                return;
            Calcular_Valor_Item();
        });

    Permite_Alt_Incl_Excl_ = frmMain->Verificar_Comportamento_Entidade(vx::domain::Comportamento::Processar_Notas_Fiscais, false);
    // These columns have no row in kCamposItemNF, so their headings are given here.
    Tabela_Padrao().setColumnLabels({{"Ignorar_Pendencia_Dev_Mercadoria", "Ignorar Pendência de Devolução"},
                                     // The tax books' PIS and COFINS of the item.
                                     {"PIS_Base_Item_Fat", "Base PIS"},
                                     {"PIS_Valor_Item_Fat", "Valor PIS"},
                                     {"COFINS_Base_Item_Fat", "Base COFINS"},
                                     {"COFINS_Valor_Item_Fat", "Valor COFINS"}});
    // Opened on invoice 0 to set up the table before the key is known; FormShow puts the invoice's
    // own query in place.
    Abrir_Cadastro(QStringLiteral("SFA"), QStringLiteral("dspFA_Nota_Fiscal_Item"),
                   QStringLiteral("Select *  From FA_Nota_Fiscal_Item  Where ID_Nota_Fiscal = 0"));
    Navegar(true);
}

// ---- Showing ----

void TfrmFA_Nota_Fiscal_Item::Ler_Propriedades()
{
    // Each property is optional, and one that was not set leaves its member as it was. A part
    // missing from the key map becomes 0; for the item number that means no particular item, and
    // FormShow then skips the search.
    if (const QVariant v = vx::takeProperty(this, "keyNota_Fiscal_Item"); v.isValid()) {
        const QVariantMap chave = v.toMap();
        keyNota_Fiscal_Item = {chave.value(QStringLiteral("ID_Serie")).toInt(), chave.value(QStringLiteral("ID_Nota_Fiscal")).toInt(),
                               chave.value(QStringLiteral("ID_Nota_Fiscal_Item")).toInt()};
    }
    // Sent to the server as terceiro_destino when rates are asked for.
    if (const QVariant v = vx::takeProperty(this, "ID_Terceiro"); v.isValid())
        ID_Terceiro = v.toInt();
    // Compared with Tipo_Entrada_Saida in Atualizar_Item, so that only operations of the invoice's
    // kind are offered.
    if (const QVariant v = vx::takeProperty(this, "Entrada_Saida"); v.isValid())
        Entrada_Saida = v.toString();
}

// The base show step is not run: the toolbar keeps its browse state.
void TfrmFA_Nota_Fiscal_Item::FormShow()
{
    // Must come first, since the query below is built from the key it reads.
    Ler_Propriedades();
    Sentenca_SQL_Padrao = QStringLiteral("Select * From FA_Nota_Fiscal_Item Where ID_Serie = %1  and ID_Nota_Fiscal = %2")
                              .arg(vx::sqlNumber(keyNota_Fiscal_Item.ID_Serie), vx::sqlNumber(keyNota_Fiscal_Item.ID_Nota_Fiscal));
    Sentenca_SQL_Atual = Sentenca_SQL_Padrao;
    Reabrir_Tabela(cdsFA_Nota_Fiscal_Item, Sentenca_SQL_Atual);
    if (keyNota_Fiscal_Item.ID_Nota_Fiscal_Item > 0)
        cdsFA_Nota_Fiscal_Item.locate(QStringLiteral("ID_Nota_Fiscal_Item"), vx::Value(qint64(keyNota_Fiscal_Item.ID_Nota_Fiscal_Item)));
    // Decided once, on the item positioned on: generated quantities stay as the server wrote them.
    const bool quantidadesLivres = !Item_Gerado();
    dbcalcQuantidade_Item_Fat->setReadOnly(!quantidadesLivres);
    dbcalcQuantidade_Bruta_Item_Fat->setReadOnly(!quantidadesLivres);
}

// ---- Row change ----

void TfrmFA_Nota_Fiscal_Item::Atualizar_Item()
{
    // Filling the description or reopening the type list can raise events that lead back here, and
    // the flag turns those calls away. The type-change handler tests it too, so a refresh does not
    // ask for rates. It has to be lowered at the end, or neither would run again.
    if (Atualizando_ || !cdsFA_Nota_Fiscal_Item.active())
        return;
    Atualizando_ = true;
    const int empresa = frmMain->Empresa_Atual;
    // 1. Lot and names.
    const QString serie = Campo("Serie_Lote_Item_Fat")->asString().trimmed();
    const qint64 lote = Inteiro("ID_Lote_Item_Fat");
    // One trip to the server for four names. The positions read below follow the sub-selects: 0
    // lot, 1 warehouse, 2 third party, 3 product. A name that is not found comes back null without
    // dropping the others, as an inner join would.
    const Vetor_Dinamico_Padrao nomes = Select_Generico_Linha_SFA(
        QStringLiteral("Select (Select Descricao_Lote From CE_Lote Where ID_Empresa = %1 and Serie_Lote = %2 and ID_Lote = %3), "
                       "(Select Nome_Almoxarifado From PG_Almoxarifado Where ID_Almoxarifado = %4), "
                       "(Select Nome_Fantasia From PG_Terceiro Where ID_Terceiro = %5), "
                       "(Select Descricao_Produto From CE_Produto Where ID_Produto = %6)")
            .arg(vx::sqlNumber(empresa), vx::sqlText(serie), vx::sqlNumber(lote), vx::sqlNumber(Inteiro("ID_Almox_Item_Fat")),
                 vx::sqlNumber(Inteiro("ID_Terceiro_Item_Fat")), vx::sqlNumber(Inteiro("ID_Produto_Item_Fat"))));
    const QString descricaoLote = nomes.value(0).trimmed();
    // Series plus the lot number padded to six digits: for series A and lot 123, "00000123" is cut
    // to its last six, and the box shows A000123. With neither series nor number it stays blank
    // instead of showing 000000.
    edtLote->setText(serie.isEmpty() && lote == 0 ? QString() : serie + (QStringLiteral("00000") + QString::number(lote)).right(6));
    edtAlmoxarifado->setText(nomes.value(1).trimmed());
    edtTerceiro->setText(nomes.value(2).trimmed());
    edtProduto->setText(descricaoLote.isEmpty() ? nomes.value(3).trimmed() : descricaoLote);
    // Only a blank description on a row in edit is filled, so text already typed stays. The cut at
    // 80 is the size declared for the field.
    if (cdsFA_Nota_Fiscal_Item.isEditing() && Campo("Descricao_Item_Fat")->asString().trimmed().isEmpty() && !descricaoLote.isEmpty())
        Campo("Descricao_Item_Fat")->setAsString(descricaoLote.left(80));

    // 2. Unit price.
    const int tipo = int(Inteiro("ID_Entrada_Saida"));
    // Locked when the item is generated and its type is not in the free-price list. A generated
    // item without a type is locked too.
    dbcalcPreco_Unitario_Item_Fat->setReadOnly(Item_Gerado() && !(tipo > 0 && Tipos_Preco_Livre().contains(tipo)));

    // 3. Valid types: the pair the item's type belongs to. A new item has no type yet and may take
    // any of the invoice's kind.
    IDS_Entrada_Saida_Validos.clear();
    // The list has just been emptied, so an item whose type is in no pair ends with none and not
    // with the previous row's. If types 12 and 15 form a pair, an item of either one gets both.
    if (tipo > 0)
        for (const QVector<int> &par : Pares_de_Tipos())
            if (par.contains(tipo)) {
                IDS_Entrada_Saida_Validos = par;
                break;
            }
    QString lista = QStringLiteral("Select ID_Entrada_Saida, Descricao_Entrada_Saida From PG_Entrada_Saida Where ID_Empresa = %1  and Tipo_Entrada_Saida = %2")
                        .arg(vx::sqlNumber(empresa), vx::sqlText(Entrada_Saida));
    // Once a type is chosen in the insert this turns false, and the next refresh narrows the list
    // to that type's pair or to the type alone.
    const bool novo = cdsFA_Nota_Fiscal_Item.state() == vx::DataSetState::Insert && tipo <= 0;
    if (!IDS_Entrada_Saida_Validos.isEmpty()) {
        QStringList ids;
        for (int id : IDS_Entrada_Saida_Validos)
            ids << QString::number(id);
        // With the pair 12 and 15 the query gains "In (12, 15)". Outside the pairs it is held to
        // the item's own type, which the lookup still needs in order to show its description; a
        // new item adds no condition.
        lista += QStringLiteral(" and ID_Entrada_Saida In (") + ids.join(QStringLiteral(", ")) + QLatin1Char(')');
    } else if (!novo) {
        lista += QStringLiteral(" and ID_Entrada_Saida = ") + vx::sqlNumber(tipo);
    }
    lista += QStringLiteral(" Order By Descricao_Entrada_Saida");
    Reabrir_Tabela(cdsPG_Entrada_Saida, lista);
    // With only the item's own type in the list there is nothing to choose, so the lookup just
    // shows it.
    lkpID_Entrada_Saida->setEnabled(!IDS_Entrada_Saida_Validos.isEmpty() || novo);

    // 4. The request button.
    btnSolicitacao_NF->setEnabled(Inteiro("ID_Solicitacao_NF") > 0);

    // 5. Fiscal classification: of the sales order's product, else of the item's.
    edtClassificacao_Fiscal->clear();
    edtDescricao_Classif_Fiscal->clear();
    qint64 produto = 0;
    // Both parts of the order's key are needed. An order item that is not found leaves 0, which
    // falls to the item's own product below.
    if (Inteiro("ID_Pedido_Venda") > 0 && Inteiro("ID_Pedido_Venda_Item") > 0)
        produto = vx::strToIntDef(Select_Generico_Valor_SFA(QStringLiteral("Select ID_Produto From VD_Pedido_Item Where ID_Pedido_Venda = %1 and ID_Pedido_Venda_Item = %2")
                                                                .arg(vx::sqlNumber(Inteiro("ID_Pedido_Venda")), vx::sqlNumber(Inteiro("ID_Pedido_Venda_Item"))))
                                      .trimmed(),
                                  0);
    if (produto <= 0)
        produto = Inteiro("ID_Produto_Item_Fat");
    // The product holds just a code; the join turns it into the classification and description to
    // show.
    const Vetor_Dinamico_Padrao classificacao = Select_Generico_Linha_SFA(
        QStringLiteral("Select C.Classificacao_Fiscal, C.Descricao_Classif_Fiscal From CE_Produto P, PG_Classificacao_Fiscal C "
                       "Where P.ID_Produto = %1 and C.Codigo_Classificacao_Fiscal = P.Codigo_Classif_Fiscal")
            .arg(vx::sqlNumber(produto)));
    edtClassificacao_Fiscal->setText(classificacao.value(0).trimmed());
    edtDescricao_Classif_Fiscal->setText(classificacao.value(1).trimmed());
    Atualizando_ = false;
}

// A new type asks the server for its rates; a "0" leaves the rate as it was.
void TfrmFA_Nota_Fiscal_Item::lkpID_Entrada_SaidaChange()
{
    // Ignored while the refresh is running, on a row that is not in edit, and before a type is
    // chosen, since the rates depend on it.
    if (Atualizando_ || !cdsFA_Nota_Fiscal_Item.isEditing() || Inteiro("ID_Entrada_Saida") <= 0)
        return;
    const int empresa = frmMain->Empresa_Atual;
    // The purchase origin is known only through the lot; an item without a lot series sends 0.
    qint64 origemCompra = 0;
    const QString serie = Campo("Serie_Lote_Item_Fat")->asString().trimmed();
    if (!serie.isEmpty())
        origemCompra = vx::strToIntDef(Select_Generico_Valor_SFA(QStringLiteral("Select ID_Origem_Compra From CE_Lote Where ID_Empresa = %1 and Serie_Lote = %2 and ID_Lote = %3")
                                                                     .arg(vx::sqlNumber(empresa), vx::sqlText(serie), vx::sqlNumber(Inteiro("ID_Lote_Item_Fat"))))
                                           .trimmed(),
                                       0);
    // The order is asked first, and the request only when the order is absent or gives no
    // destination. With neither, 0 is sent.
    qint64 destino = 0;
    if (Inteiro("ID_Pedido_Venda") > 0)
        destino = vx::strToIntDef(Select_Generico_Valor_SFA(QStringLiteral("Select ID_Destino_Venda From VD_Pedido Where ID_Pedido_Venda = %1")
                                                                .arg(vx::sqlNumber(Inteiro("ID_Pedido_Venda"))))
                                      .trimmed(),
                                  0);
    if (destino <= 0 && Inteiro("ID_Solicitacao_NF") > 0)
        destino = vx::strToIntDef(Select_Generico_Valor_SFA(QStringLiteral("Select ID_Destino_Venda From FA_Solicitacao_NF Where ID_Solicitacao_NF = %1")
                                                                .arg(vx::sqlNumber(Inteiro("ID_Solicitacao_NF"))))
                                      .trimmed(),
                                  0);
    QDomDocument comando;
    Criar_Raiz_XML(comando, QStringLiteral("retornar_aliquotas"));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_empresa"), QString::number(empresa));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_produto"), QString::number(Inteiro("ID_Produto_Item_Fat")));
    Adicionar_Elemento_XML(comando, QStringLiteral("terceiro_origem"), QString::number(Retornar_Terceiro_por_CNPJ_Empresa(empresa)));
    Adicionar_Elemento_XML(comando, QStringLiteral("terceiro_destino"), QString::number(ID_Terceiro));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_entrada_saida"), QString::number(Inteiro("ID_Entrada_Saida")));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_origem_compra"), QString::number(origemCompra));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_destino_venda"), QString::number(destino));
    const QString resposta = Enviar_Comando_Geral(Texto_Comando_XML(comando));
    QDomDocument xml;
    // An empty answer, or one that is not well-formed XML, leaves the rates as they were.
    if (!resposta.trimmed().isEmpty() && xml.setContent(resposta)) {
        const QDomElement raiz = xml.documentElement();
        // Element of the answer on the left, column it fills on the right.
        const std::pair<const char *, const char *> aliquotas[] = {{"aliquota_icms", "ICMS_Aliquota_Item_Fat"},
                                                                    {"aliquota_ipi", "IPI_Aliquota_Item_Fat"},
                                                                    {"perc_reducao_icms", "ICMS_Reducao_Item_Fat"}};
        for (const auto &[elemento, campo] : aliquotas) {
            const QString texto = raiz.firstChildElement(QString::fromLatin1(elemento)).text().trimmed();
            // A missing or unreadable rate changes nothing either.
            if (texto.isEmpty() || texto == QLatin1String("0"))
                continue;
            // Marks text that cannot be read as a number: "18" is stored as 18, while "abc"
            // becomes -1 and is skipped. An answer of -1 would be skipped as well.
            const vx::Decimal ausente = vx::Decimal::fromString(u"-1");
            const vx::Decimal valor = vx::strToDecimalDef(texto, ausente);
            if (valor != ausente)
                Campo(campo)->setAsDecimal(valor);
        }
    }
    // The new type may free or lock the price and changes which types can be chosen next, so the
    // locks and the list are worked out again.
    Atualizar_Item();
}

// Pieces win over quantity when both are filled. With price 12.345, 3 pieces and quantity 10.5,
// the value is 37.035, rounded half up to 37.04. Without pieces it is 12.345 x 10.5 = 129.6225,
// stored as 129.62.
void TfrmFA_Nota_Fiscal_Item::Calcular_Valor_Item()
{
    // Controls are also left while browsing, when the row must not be written to.
    if (!cdsFA_Nota_Fiscal_Item.isEditing())
        return;
    const vx::Decimal preco = Campo("Preco_Unitario_Item_Fat")->asDecimal();
    // Without a unit price the value is left alone, so one typed directly is not wiped.
    if (preco <= vx::Decimal())
        return;
    const vx::Decimal pecas = Campo("Qtde_Pecas_Item_Fat")->asDecimal();
    const vx::Decimal quantidade = Campo("Quantidade_Item_Fat")->asDecimal();
    if (pecas > vx::Decimal())
        Campo("Valor_Item_Fat")->setAsDecimal((preco * pecas).round(2, vx::Rounding::HalfUp));
    else if (quantidade > vx::Decimal())
        Campo("Valor_Item_Fat")->setAsDecimal((preco * quantidade).round(2, vx::Rounding::HalfUp));
}

// ---- Insert, edit, delete, confirm ----

void TfrmFA_Nota_Fiscal_Item::btnIncluirClick()
{
    // Only statuses 1 and 7 let items change. Edit and delete make the same test, so a change to
    // it belongs in all three. An invoice that is not found gives 0 and is refused.
    const int status = Retornar_Status_NF();
    if (status != 1 && status != 7) {
        vx::information(kItemNFStatusImpede);
        return;
    }
    // Looks at the item the table stands on. On an invoice without items Item_Gerado is false, and
    // the insert goes ahead.
    if (Item_Gerado()) {
        vx::information(QStringLiteral("Não é permitida a inclusão manual de itens em notas fiscais geradas a partir de Carregamentos ou "
                                       "Solicitações de Nota Fiscal!"));
        return;
    }
    TfrmPadraoCadastro::btnIncluirClick();
    // Runs after the base class has begun the insert, because the full list of types is offered
    // only in the Insert state.
    Atualizar_Item();
    // Has to follow the refresh, which sets the same property.
    lkpID_Entrada_Saida->setEnabled(true);
}

// Unlike insert, this is open to generated items; read-only controls hold their quantities and,
// depending on the type, their price. The refresh comes after the row is in edit, so a blank
// description can now be filled from the lot.
void TfrmFA_Nota_Fiscal_Item::btnAlterarClick()
{
    const int status = Retornar_Status_NF();
    if (status != 1 && status != 7) {
        vx::information(QStringLiteral("O Status da Nota Fiscal impede alterações!"));
        return;
    }
    TfrmPadraoCadastro::btnAlterarClick();
    Atualizar_Item();
}

void TfrmFA_Nota_Fiscal_Item::btnExcluirClick()
{
    // With no row there is no key to check, so the base class deals with the empty table.
    if (cdsFA_Nota_Fiscal_Item.isEmpty())
        return TfrmPadraoCadastro::btnExcluirClick();
    // Lengths point to the item by its three-part key and would be left without it, so an item
    // that has lengths is refused before the status is even asked.
    const qint64 comprimentos = vx::strToIntDef(
        Select_Generico_Valor_SFA(QStringLiteral("Select Count(*) From FA_Nota_Fiscal_Item_Comprimento Where ID_Serie = %1 and ID_Nota_Fiscal = %2 "
                                                 "and ID_Nota_Fiscal_Item = %3")
                                      .arg(vx::sqlNumber(Inteiro("ID_Serie")), vx::sqlNumber(Inteiro("ID_Nota_Fiscal")),
                                           vx::sqlNumber(Inteiro("ID_Nota_Fiscal_Item"))))
            .trimmed(),
        0);
    if (comprimentos > 0) {
        vx::information(QStringLiteral("Existem Comprimentos Vinculados a Nota Fiscal"));
        return;
    }
    const int status = Retornar_Status_NF();
    if (status != 1 && status != 7) {
        vx::information(kItemNFStatusImpede);
        return;
    }
    TfrmPadraoCadastro::btnExcluirClick();
    // If the delete did not go through, the invoice still has the same items and there is nothing
    // for the server to update.
    if (!Atualizacao_OK)
        return;
    // Asks the server to update the invoice's species, volumes and packaging weight now that an
    // item is gone. The key comes from the window and not from the row: the deleted row can no
    // longer be read, and on an emptied table Inteiro gives 0.
    QDomDocument comando;
    Criar_Raiz_XML(comando, QStringLiteral("atualizar_especie_e_volumes_transportados_e_peso_total_embalagem_nf"));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_serie"), QString::number(keyNota_Fiscal_Item.ID_Serie));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_nota_fiscal"), QString::number(keyNota_Fiscal_Item.ID_Nota_Fiscal));
    Enviar_Comando_SFA(Texto_Comando_XML(comando));
}

void TfrmFA_Nota_Fiscal_Item::btnconfirmarClick()
{
    // The control still being typed in must reach its field before the checks below read the
    // record; if it cannot, nothing is saved.
    if (!Gravar_Controle_Atual())
        return;
    // Moving the focus makes the current control's exit handler run, so the item's value is
    // brought up to date before the record is saved.
    focusNextChild();
    const int prefixo = Prefixo_CFOP_NF();
    // Only import (3) and export (7) invoices may carry these expenses. A missing CFOP gives -1
    // and refuses them too, while an amount of 0 passes on any invoice.
    if (prefixo != 3 && prefixo != 7 && Campo("Outras_Desp_Acess_Item_Fat")->asDecimal() > vx::Decimal()) {
        vx::information(QStringLiteral("Não é permitido informar outras despesas acessórias para esta nota fiscal!"));
        return;
    }
    // The unit is decided here and replaces whatever was typed. The request item comes first, then
    // the shipment item; an item with neither goes by its pieces, so 12 pieces give PCS and none
    // give TON.
    QString unidade;
    if (Inteiro("ID_Solicitacao_NF") > 0 && Inteiro("ID_Solicitacao_NF_Item") > 0)
        unidade = Select_Generico_Valor_SFA(QStringLiteral("Select Codigo_Unidade From FA_Solicitacao_NF_Item Where ID_Solicitacao_NF = %1 and ID_Solicitacao_NF_Item = %2")
                                                .arg(vx::sqlNumber(Inteiro("ID_Solicitacao_NF")), vx::sqlNumber(Inteiro("ID_Solicitacao_NF_Item"))));
    else if (Inteiro("ID_Carregamento") > 0 && Inteiro("ID_Carregamento_Item") > 0)
        unidade = Select_Generico_Valor_SFA(QStringLiteral("Select Codigo_Unidade From FA_Carregamento_Item Where ID_Carregamento = %1 and ID_Carregamento_Item = %2")
                                                .arg(vx::sqlNumber(Inteiro("ID_Carregamento")), vx::sqlNumber(Inteiro("ID_Carregamento_Item"))));
    else
        unidade = Inteiro("Qtde_Pecas_Item_Fat") > 0 ? QStringLiteral("PCS") : QStringLiteral("TON");
    // Must come before the base confirm, so that the unit is part of the record it saves.
    if (cdsFA_Nota_Fiscal_Item.isEditing())
        Campo("Codigo_Unidade")->setAsString(unidade.trimmed());
    TfrmPadraoCadastro::btnconfirmarClick();
}

// ---- Buttons ----

void TfrmFA_Nota_Fiscal_Item::Navegar(bool Yesno)
{
    // The base class sets the buttons for the new state, so the missing permission is applied
    // after it; done before, it could be undone. A button that is still null is skipped.
    TfrmPadraoCadastro::Navegar(Yesno);
    if (Permite_Alt_Incl_Excl_)
        return;
    for (QToolButton *b : {btnIncluir, btnExcluir, btnAlterar, btnImprimir, btnComprimentos})
        if (b)
            b->setEnabled(false);
}

void TfrmFA_Nota_Fiscal_Item::btnComprimentosClick()
{
    if (cdsFA_Nota_Fiscal_Item.isEmpty())
        return;
    // The window lives on the stack until showModal returns, and its keys have to be set before
    // that call.
    TfrmFA_Nota_Fiscal_Item_Comprimento janela(this);
    janela.ID_Empresa = frmMain->Empresa_Atual;
    janela.ID_Serie = int(Inteiro("ID_Serie"));
    janela.ID_Nota_Fiscal = int(Inteiro("ID_Nota_Fiscal"));
    janela.ID_Nota_Fiscal_Item = int(Inteiro("ID_Nota_Fiscal_Item"));
    vx::showModal(janela);
}

void TfrmFA_Nota_Fiscal_Item::btnPVItemClick()
{
    if (Inteiro("ID_Pedido_Venda") <= 0)
        return;
    // The callback hands the order's key over as properties, the way this window gets its own in
    // Ler_Propriedades.
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmVD_Pedido_Venda_Item"), this, [this](QWidget &w) {
        w.setProperty("ID_Pedido_Venda", Inteiro("ID_Pedido_Venda"));
        w.setProperty("ID_Pedido_Venda_Item", Inteiro("ID_Pedido_Venda_Item"));
        w.setProperty("Pagina_Padrao", QStringLiteral("tbsFormulario"));
        w.setProperty("Exibir_Observacao_PV", true);
    });
}

void TfrmFA_Nota_Fiscal_Item::btnSolicitacao_NFClick()
{
    // The same test that enables the button, so a call by any other path opens nothing without a
    // request.
    if (Inteiro("ID_Solicitacao_NF") < 1)
        return;
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmFA_Solicitacao_NF"), this, [this](QWidget &w) {
        w.setProperty("ID_Solicitacao_NF_Selecionada", Inteiro("ID_Solicitacao_NF"));
    });
}

void TfrmFA_Nota_Fiscal_Item::btnDados_ImportacaoClick()
{
    // Goes by the first digit of the invoice's CFOP list, not by the item's type; an invoice with
    // no CFOP yet is turned away too.
    if (Prefixo_CFOP_NF() != 3) {
        vx::information(QStringLiteral("Nota Fiscal selecionada não permite informações de Dados de Importação"));
        return;
    }
    TfrmFA_Nota_Fiscal_Dados_Importacao janela(this);
    janela.ID_Serie = int(Inteiro("ID_Serie"));
    janela.ID_Nota_Fiscal = int(Inteiro("ID_Nota_Fiscal"));
    janela.ID_Nota_Fiscal_Item = int(Inteiro("ID_Nota_Fiscal_Item"));
    // Asked of the database at this moment, so the window starts from the invoice's present
    // status.
    janela.ID_Status_Nota_Fiscal = Retornar_Status_NF();
    vx::showModal(janela);
}

void TfrmFA_Nota_Fiscal_Item::btnCadastro_de_ProdutosClick()
{
    // Opens even when the item has no product, in which case the property is 0.
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmCE_Produto"), this,
                                        [this](QWidget &w) { w.setProperty("ID_Produto", Inteiro("ID_Produto_Item_Fat")); });
}

// Ctrl+I and Ctrl+D do nothing here; Ctrl+A, Ctrl+S and Ctrl+C act only while their buttons are enabled.
void TfrmFA_Nota_Fiscal_Item::FormKeyDown(QKeyEvent &Key)
{
    if (Key.modifiers() == Qt::ControlModifier && (Key.key() == Qt::Key_I || Key.key() == Qt::Key_D)) {
        Key.accept();
        return;
    }
    TfrmPadraoCadastro::FormKeyDown(Key);
}

// ---- Private routines ----

vx::Field *TfrmFA_Nota_Fiscal_Item::Campo(const char *nome) const
{
    return cdsFA_Nota_Fiscal_Item.fieldByName(QString::fromLatin1(nome));
}

// Gives 0 for a closed table, an empty one that is not in edit, and a null field, so callers can
// test for > 0 without first asking whether there is a row. An empty table with its first insert
// under way is still read.
qint64 TfrmFA_Nota_Fiscal_Item::Inteiro(const char *nome) const
{
    const vx::Field *f = Campo(nome);
    return !cdsFA_Nota_Fiscal_Item.active() || (cdsFA_Nota_Fiscal_Item.isEmpty() && !cdsFA_Nota_Fiscal_Item.isEditing()) || f->isNull()
               ? 0
               : f->asInteger();
}

// A sales order alone does not make an item generated; a request or shipment number does. The
// quantity lock, the price lock and the refusal to insert all rest on this.
bool TfrmFA_Nota_Fiscal_Item::Item_Gerado() const
{
    return Inteiro("ID_Solicitacao_NF") >= 1 || Inteiro("ID_Carregamento") >= 1;
}

// Asks the database at each call and uses the window's key, not the row's, so it works on an
// invoice without items and sees a status changed elsewhere. No answer gives 0.
int TfrmFA_Nota_Fiscal_Item::Retornar_Status_NF() const
{
    return int(vx::strToIntDef(Select_Generico_Valor_SFA(QStringLiteral("Select ID_Status_Faturamento  From FA_Nota_Fiscal  Where ID_Serie = %1"
                                                                        "   and ID_Nota_Fiscal = %2")
                                                             .arg(vx::sqlNumber(keyNota_Fiscal_Item.ID_Serie),
                                                                  vx::sqlNumber(keyNota_Fiscal_Item.ID_Nota_Fiscal)))
                                   .trimmed(),
                               0));
}

// The first digit of the invoice's CFOP list: 3 import, 7 export; -1 while the list is empty.
int TfrmFA_Nota_Fiscal_Item::Prefixo_CFOP_NF() const
{
    // The first code decides for the whole invoice: a list that starts with 3102 gives 3, one that
    // starts with 5101 gives 5. Text that does not begin with a digit gives -1 as well.
    const QString cfops = Select_Generico_Valor_SFA(QStringLiteral("Select CFOPS_NF_Fat From FA_Nota_Fiscal Where ID_Serie = %1 and ID_Nota_Fiscal = %2")
                                                        .arg(vx::sqlNumber(keyNota_Fiscal_Item.ID_Serie),
                                                             vx::sqlNumber(keyNota_Fiscal_Item.ID_Nota_Fiscal)))
                              .trimmed();
    return !cfops.isEmpty() && cfops.at(0).isDigit() ? cfops.at(0).digitValue() : -1;
}

// The operations are the company's for the whole life of the window: looked up once.
const QHash<int, bool> &TfrmFA_Nota_Fiscal_Item::Tipos_Preco_Livre()
{
    // Called for its loading, not its result: the first call fills the free-price types along with
    // the pairs.
    Pares_de_Tipos();
    return Tipos_Preco_Livre_;
}

const QVector<QVector<int>> &TfrmFA_Nota_Fiscal_Item::Pares_de_Tipos()
{
    if (Tipos_Carregados_)
        return Pares_de_Tipos_;
    // Covers both lists, so the twenty lookups below run once and not at each row change. Only IDs
    // above 0 are kept, so an item without a type matches neither list.
    Tipos_Carregados_ = true;
    const int empresa = frmMain->Empresa_Atual;
    for (const TipoCFOP_NF &t : kTiposPrecoLivre)
        if (const int id = Retornar_ID_Entrada_Saida_CFOP(QString::fromLatin1(t.identificador), QString::fromLatin1(t.tipo), empresa); id > 0)
            Tipos_Preco_Livre_.insert(id, true);
    for (const auto &par : kParesTipos) {
        QVector<int> ids;
        for (const char *identificador : par)
            // A type the company lacks gives 0, which matches no item.
            if (const int id = Retornar_ID_Entrada_Saida_CFOP(QString::fromLatin1(identificador), QStringLiteral("S"), empresa); id > 0)
                ids << id;
        // Holds whatever was found. If 101 is type 12 and 102 is type 15, the pair is {12, 15};
        // with 102 missing it is {12}, and the item can only keep its type. With both missing it
        // is empty and matches nothing.
        Pares_de_Tipos_ << ids;
    }
    return Pares_de_Tipos_;
}

void registerWindows_UfrmFA_Nota_Fiscal_Item()
{
    // The name is the key by which WindowRegistry opens a window, so it must be the same text that
    // openers pass.
    vx::registerWindow<TfrmFA_Nota_Fiscal_Item>(QStringLiteral("TfrmFA_Nota_Fiscal_Item"));
}
