/*
 * Edits the goods lines of one receipt, held as rows of cdsCO_Recebimento_Item. The constructor
 * declares the columns, builds the controls and wires the events; FormShow then takes the
 * receipt's keys from window properties and loads its lines, because the queries and defaults
 * depend on those keys. Scrolling to a line refreshes the controls that are not bound to a column.
 * Including or altering a line sets Solicitacao_Incluir or Solicitacao_Alterar, which decide what
 * confirmation does beyond saving. Confirmation runs a fixed chain of checks, stops at the first
 * refusal and takes back a lot created on the way if the line is not saved.
 */
#include "client/purchasing/UfrmCO_Recebimento_Item.h"
#include "client/purchasing/Linha_Recebimento.h"

#include "client/purchasing/Controles_Compras.h"
#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Consultas.h"
#include "client/shell/Regras_Negocio.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/Verificacoes.h"
#include "client/shell/XML_Comandos.h"

#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FocusEvents.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/PublicFields.h"
#include "platform/widgets/WindowRegistry.h"

#include <QEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QToolButton>

using vx::Decimal;
using vx::compras::Tres_Casas;

namespace {

// Behaviours the window asks.
constexpr int kRI_Incluir_Alterar_Excluir = 66;
// Asked when the weight per piece falls outside the technical sheet: a user who has this behaviour
// may go on after a question, while another user is refused.
constexpr int kRI_Peso_Fora_da_Ficha = 135;

// Shared by include, alter and delete, so the three refusals keep the same wording.
const QString kRI_Sem_Permissao = QStringLiteral("Você não tem permissão para incluir, alterar ou excluir um recebimento!");

// Dereferences each pointer without a test, so the controls must already be built. This is why the
// constructor locks the line only after the whole layout is done.
void riHabilitar(std::initializer_list<QWidget *> controles, bool habilitar)
{
    for (QWidget *w : controles)
        w->setEnabled(habilitar);
}

// Reads the text answer of a count query. Blank or non-numeric text falls back to 0, so a query
// that brings nothing back counts as no rows: "3" gives true, "0" and "" give false.
bool riInteiroPositivo(const QString &texto)
{
    return vx::strToIntDef(texto.trimmed(), 0) > 0;
}

} // namespace

// The order matters: fields come first because the controls bind to them, then the lookup tables,
// the controls and the event handlers, and the main dataset is opened last. A new column must be
// declared before the control that shows it.
TfrmCO_Recebimento_Item::TfrmCO_Recebimento_Item(QWidget *owner) : TfrmPadraoCadastro(owner)
{
    setObjectName(QStringLiteral("frmCO_Recebimento_Item"));
    setWindowTitle(QStringLiteral("Cadastro de Itens de Recebimento"));
    using FT = vx::FieldType;
    auto form = Formulario(cdsCO_Recebimento_Item);
    // These three helpers return the declared field, so a control can be bound to it further down.
    // A column whose result is not kept has no control of its own on the form page.
    const auto inteiro = [&](const char *nome, const char *rotulo, unsigned opcoes = 0) {
        return form.field({nome, rotulo, FT::Integer, 0, opcoes});
    };
    const auto texto = [&](const char *nome, const char *rotulo, unsigned opcoes = 0) {
        return form.field({nome, rotulo, FT::String, 0, opcoes});
    };
    // Quantities, prices and rates are BCD rather than binary floating point. The format affects
    // display only; rounding for comparisons is done explicitly in the checks.
    const auto decimal = [&](const char *nome, const char *rotulo, const char *formato, unsigned opcoes = 0) {
        vx::Field *f = form.field({nome, rotulo, FT::BCD, 0, opcoes});
        f->setDisplayFormat(QString::fromLatin1(formato));
        return f;
    };
    // The line's columns in the table's order (the grid's and the required check's).
    inteiro("ID_Recebimento", "Recebimento");
    auto *item = inteiro("ID_Recebimento_Item", "Item");
    texto("Controle_Lote_Serie_Lote", "Controle Lote Série");
    inteiro("Controle_Lote_ID_Lote", "Controle Lote");
    inteiro("ID_Produto", "Produto", vx::Required);
    auto *entrada = inteiro("ID_Entrada_Saida", "Tipo Entrada", vx::Required);
    auto *pedido = inteiro("ID_Pedido_Compra", "Pedido de Compra");
    auto *pedidoItem = inteiro("ID_Pedido_Compra_Item", "Item do Pedido de Compra");
    auto *quantidade = decimal("Quantidade_Recebida", "Qtde Recebida", "#,##0.000", vx::Required);
    auto *bruta = decimal("Quantidade_Bruta_Recebida", "Qtde. Bruta Rec.", "#,##0.000");
    auto *acessorias = decimal("Outras_Despesas_Acessorias", "Despesas Acessórias", "#,##0.00");
    inteiro("ID_Serie_NF_Saida", "Série NF Saída");
    auto *nfSaida = inteiro("ID_Nota_Fiscal_Saida", "NF Saída");
    auto *nfItemSaida = inteiro("ID_Nota_Fiscal_Item_Saida", "Item NF Saída");
    // Has no control on the form; the insert handler fills it with "N".
    texto("Ignorar_Pendencia_Ret_Mercadoria", "Ignorar Pendência Retorno", vx::Hidden);
    auto *unidade = texto("Codigo_Unidade", "Unidade");
    auto *pecas = inteiro("Quantidade_Pecas_Recebida", "Qtde. Peças");
    auto *preco = decimal("Preco_Unitario_Recebido", "Preço Unitário", "#,##0.00", vx::Required);
    // The columns flagged ReadOnly, here and below, are shown to the user but not assigned by this
    // window's code.
    decimal("Valor_Frete_Receb_Item", "Valor Frete", "#,##0.00", vx::ReadOnly);
    decimal("Valor_Seguro_Receb_Item", "Valor Seguro", "#,##0.00", vx::ReadOnly);
    auto *icms = decimal("ICMS_Aliquota_Receb_Item", "Alíquota ICMS", "##0.00");
    auto *reducao = decimal("ICMS_Reducao_Receb_Item", "Redução ICMS", "##0.0000");
    decimal("ICMS_Base_Receb_Item", "ICMS Base", "#,##0.00", vx::ReadOnly);
    decimal("ICMS_Valor_Receb_Item", "Valor ICMS", "#,##0.00", vx::ReadOnly);
    decimal("ICMS_Isentos_Receb_Item", "ICMS Isentos", "#,##0.00", vx::ReadOnly);
    decimal("ICMS_Outros_Receb_Item", "ICMS Outros", "#,##0.00", vx::ReadOnly);
    auto *ipi = decimal("IPI_Aliquota_Receb_Item", "Alíquota IPI", "##0.00");
    decimal("IPI_Base_Receb_Item", "IPI Base", "#,##0.00", vx::ReadOnly);
    decimal("IPI_Valor_Total_Receb_Item", "Valor Total IPI", "#,##0.00", vx::ReadOnly);
    decimal("Valor_ZFranca_Receb_Item", "Valor ZF", "#,##0.00", vx::ReadOnly);
    // The field itself is not flagged read-only; its edit is locked further down instead.
    // Confirmation compares the informed merchandise value with this one.
    auto *calculado = decimal("Valor_Mercadoria_Receb_Item", "Valor Mercadoria", "#,##0.00");
    auto *descricao = texto("Descricao_Compl_Item", "Descrição Complementar Item de Recebimento");
    inteiro("ID_Empresa", "Empresa");
    inteiro("ID_Empresa_do_Estoque", "Empresa do Estoque", vx::Hidden);
    auto *contrato = inteiro("ID_Contrato_Item_Receb", "Item Contrato Recebimento");
    inteiro("Controle_Lote_ID_Almox", "Controle Lote Almoxarifado");
    inteiro("Controle_Lote_ID_Terceiro", "Controle Lote Terceiro");
    auto *fardos = inteiro("Quantidade_Fardos_Recebida", "Qtde. Fardos");
    decimal("Valor_Total_Recebido", "Valor Total", "#,##0.00", vx::ReadOnly);
    auto *percDesconto = decimal("Desconto_Aliqu_Receb_Item", "Alíquota Desconto", "##0.00");
    auto *vlrDesconto = decimal("Desconto_VlrTotal_Receb_Item", "Valor Total Desconto", "#,##0.00");
    decimal("Desconto_Base_Receb_Item", "Desconto Base", "#,##0.00", vx::ReadOnly);
    // The only Float column of the line, shown with five decimals. Its negative test goes through
    // Tres_Casas first, while the tolerance check compares the stored value directly with the
    // computed one.
    auto *informado = form.field({"Valor_Mercadoria_Informado", "Valor Merc. Informado", FT::Float});
    informado->setDisplayFormat(QStringLiteral("#,##0.00000"));
    auto *importacao = decimal("Despesas_de_Importacao", "Despesas de Importação", "#,##0.00");
    decimal("IPI_Isentos_Receb_Item", "IPI Isentos", "#,##0.00", vx::ReadOnly);
    decimal("IPI_Outros_Receb_Item", "IPI Outros", "#,##0.00", vx::ReadOnly);
    auto *pis = decimal("PIS_Aliquota_Receb_Item", "% PIS", "##0.00", vx::ReadOnly);
    auto *cofins = decimal("COFINS_Aliquota_Receb_Item", "% COFINS", "##0.00", vx::ReadOnly);
    auto *cstICMS = texto("Codigo_ICMS_CST", "CST ICMS", vx::ReadOnly);
    auto *cstIPI = texto("Codigo_IPI_CST", "CST IPI", vx::ReadOnly);
    auto *cstPIS = texto("Codigo_PIS_COFINS_CST", "CST PIS/COFINS", vx::ReadOnly);
    auto *enquadramento = inteiro("Codigo_Enquadramento_Legal_IPI", "Código Enq. Legal IPI", vx::ReadOnly);
    auto *insumos = decimal("Insumos_Empregados_Receb_Item", "Insumos Empregados", "#,##0.00", vx::ReadOnly);
    auto *cobranca = inteiro("ID_Recebimento_Cobr_Benef", "Recebimento Cobrança Benef.");
    auto *cobrancaItem = inteiro("ID_Recebimento_Item_Cobr_Benef", "Item Cobrança Benef.");
    // The select is a "Select *", so it may bring columns that are not declared above; this keeps
    // them out of view.
    cdsCO_Recebimento_Item.setOnlyDeclaredVisible(true);
    // The percent edit takes no discount above the limit of the discount value's check.
    percDesconto->onValidate = [](vx::Field &f) {
        // A null percentage passes, so the field can be emptied, and a value equal to the limit
        // passes too. Above the limit the exception stops the value from being accepted.
        if (!f.isNull() && f.asDecimal() > Decimal(vx::compras::kPerc_Desconto_Maximo))
            throw vx::DataSetError(QStringLiteral("O Valor do Desconto não pode ser maior que 10%!"));
    };

    // ---- Creation ----
    Permite_Inc_Alt_Excl = frmMain->Verificar_Comportamento_Entidade(kRI_Incluir_Alterar_Excluir, false);
    // Coating types and locations are limited to the company current when the window is built;
    // protective types have no company filter. The three lists are opened once here and are not
    // read again by the reload methods.
    Abrir_Tabela(cdsCQ_Tipo_Revestimento, QStringLiteral("SVD"), QStringLiteral("dspPV_CQ_Tipo_Revestimento"),
                 QStringLiteral("Select Cod_Tipo_Revestimento  From CQ_Tipo_Revestimento  Where ID_Empresa = ")
                     + vx::sqlNumber(frmMain->Empresa_Atual) + QStringLiteral("  Order By Cod_Tipo_Revestimento"));
    Abrir_Tabela(cdsCE_Tipo_Protetivo, QStringLiteral("SCE"), QStringLiteral("dspCE_Tipo_Protetivo"),
                 QStringLiteral("Select ID_Tipo_Protetivo, Sigla_Tipo_Protetivo, Descricao_Tipo_Protetivo  From CE_Tipo_Protetivo"));
    Abrir_Tabela(cdsCE_Localizacao, QStringLiteral("SCE"), QStringLiteral("dspCE_Localizacao"),
                 QStringLiteral("Select ID_Localizacao, Descricao_Localizacao  From CE_Localizacao  Where ID_Empresa = ")
                     + vx::sqlNumber(frmMain->Empresa_Atual) + QStringLiteral("  Order By Descricao_Localizacao"));
    // Only bound here. The query needs the receipt's company, which is unknown until FormShow, so
    // Carregar_Tipos_de_Entrada opens it later.
    cdsPG_Entrada_Saida.bind(frmMain->Conexao(), QStringLiteral("Geral"), QStringLiteral("dspPG_Entrada_Saida"));

    // ---- Toolbar ----
    vx::ToolBarBuilder bar(Too_padrao, static_cast<QHBoxLayout *>(Too_padrao->layout()));
    bar.separator();
    btnComprimentos = bar.button(QStringLiteral("btnComprimentos"), QStringLiteral("comprimento"), QStringLiteral("Comprimentos"),
                                 [this] { btnComprimentosClick(); });
    btn_Nota_Fiscal_Simbolica = bar.button(QStringLiteral("btn_Nota_Fiscal_Simbolica"), QStringLiteral("nota_fiscal"),
                                           QStringLiteral("Cadastro de Nota Fiscal Simbólica"), [this] { btn_Nota_Fiscal_SimbolicaClick(); });
    btnCadastro_de_Produtos = bar.button(QStringLiteral("btnCadastro_de_Produtos"), QStringLiteral("cadastro_produto"),
                                         QStringLiteral("Cadastro de Produtos"), [this] { btnCadastro_de_ProdutosClick(); });
    btnFiltrar->setVisible(false);

    // ---- Form page ----
    auto l1 = form.row();
    // The number comes from the insert handler, so the user may see it but not type it.
    l1.edit(item, QStringLiteral("dbedtID_Recebimento_Item"))->setReadOnly(true);
    // Stores ID_Entrada_Saida in the line and shows its description. Its list is replaced whenever
    // the entry types are read again, and a type missing from that list cannot be chosen.
    dblkpTipo_Entrada = l1.lookup(entrada, cdsPG_Entrada_Saida, QStringLiteral("ID_Entrada_Saida"), QStringLiteral("Descricao_Entrada_Saida"),
                                  QStringLiteral("dblkpTipo_Entrada"));
    // Not bound to a column: Mostrar_Produto fills it from the product's number. Its text still
    // matters, since confirmation compares it with the invoice's description for suffix 552.
    edtProduto = Caixa_de_Nome(l1.layout(), QStringLiteral("Produto"), QStringLiteral("edtProduto"), 360);
    btnBuscar_Produto = Botao_de_Procura(l1.layout(), QStringLiteral("btnBuscar_Produto"), QStringLiteral("Procurar Produto"));
    l1.stretch();

    auto l2 = form.row();
    l2.edit(descricao, QStringLiteral("dbedtDescricao_Compl_Item"))->setFixedWidth(520);
    l2.stretch();

    auto l3 = form.row();
    edtQuantidade_Recebida = l3.calc(quantidade, QStringLiteral("edtQuantidade_Recebida"));
    l3.edit(unidade, QStringLiteral("dbedtCodigo_Unidade"))->setReadOnly(true);
    edtQuantidade_Bruta = l3.calc(bruta, QStringLiteral("edtQuantidade_Bruta"));
    edtQuantidade_Fardos = l3.edit(fardos, QStringLiteral("edtQuantidade_Fardos"));
    edtQuantidade_Pecas = l3.edit(pecas, QStringLiteral("edtQuantidade_Pecas"));
    l3.calc(insumos, QStringLiteral("dbcalcInsumos_Empregados"));
    l3.stretch();

    auto l4 = form.row();
    edtPreco_Unitario = l4.calc(preco, QStringLiteral("edtPreco_Unitario"));
    // Changes the caption beside the edit only; the field keeps its own label, "Preço Unitário".
    vx::captionLabel(edtPreco_Unitario)->setText(QStringLiteral("Vlr. Unitário"));
    edtPerc_Desconto = l4.calc(percDesconto, QStringLiteral("edtPerc_Desconto"));
    vx::captionLabel(edtPerc_Desconto)->setText(QStringLiteral("(%) Desc."));
    edtValor_Desconto = l4.calc(vlrDesconto, QStringLiteral("edtValor_Desconto"));
    vx::captionLabel(edtValor_Desconto)->setText(QStringLiteral("Vlr. Desconto"));
    edtDespesas_Acessorias = l4.calc(acessorias, QStringLiteral("edtDespesas_Acessorias"));
    edtDespesas_Importacao = l4.calc(importacao, QStringLiteral("edtDespesas_Importacao"));
    l4.stretch();

    auto l5 = form.row();
    edtAliquota_IPI = l5.calc(ipi, QStringLiteral("edtAliquota_IPI"));
    vx::captionLabel(edtAliquota_IPI)->setText(QStringLiteral("% IPI"));
    edtAliquota_ICMS = l5.calc(icms, QStringLiteral("edtAliquota_ICMS"));
    vx::captionLabel(edtAliquota_ICMS)->setText(QStringLiteral("% ICMS"));
    edtReducao_ICMS = l5.calc(reducao, QStringLiteral("edtReducao_ICMS"));
    vx::captionLabel(edtReducao_ICMS)->setText(QStringLiteral("% Red. ICMS"));
    l5.calc(pis, QStringLiteral("dbcalcPIS_Aliquota"));
    l5.calc(cofins, QStringLiteral("dbcalcCOFINS_Aliquota"));
    auto *merc = l5.calc(calculado, QStringLiteral("dbcalcValor_Mercadoria_Calculado"));
    vx::captionLabel(merc)->setText(QStringLiteral("Valor Merc. Calculado"));
    // The computed value is for comparison with the informed one, so typing is blocked at the
    // control because the field would accept it.
    merc->setReadOnly(true);
    editValor_Merc_Informado = l5.calc(informado, QStringLiteral("editValor_Merc_Informado"));
    l5.stretch();

    // The lot's data (shown and sent by the lot routines).
    auto material = form.group(QStringLiteral("gbLote"), QStringLiteral("Material"));
    // The cast is not checked at run time and relies on group() building a QGroupBox. The pointer
    // is kept because the lot area is enabled and disabled as a whole.
    gbLote = static_cast<QGroupBox *>(material.layout().container());
    {
        auto m1 = material.layout().row();
        edtLote = Caixa_de_Nome(m1, QStringLiteral("Lote"), QStringLiteral("edtLote"), 90);
        edtDescr_Lote = Caixa_de_Nome(m1, QStringLiteral("Descrição do Lote"), QStringLiteral("edtDescr_Lote"), 420);
        m1.stretch();
        auto m2 = material.layout().row();
        // The measures are calc edits created without a field: they describe the lot, not the
        // receipt line. Saving or cancelling the dataset therefore does not touch them, and the
        // lot routines must load and send them.
        const auto medida = [&](const char *rotulo, const char *nome) {
            auto *e = m2.field(QString::fromUtf8(rotulo), QString::fromLatin1(nome), new vx::DBCalcEdit);
            e->setDisplayFormat(QStringLiteral("#0.00"));
            return e;
        };
        edtEspessura = medida("Espessura", "edtEspessura");
        edtLargura = medida("Largura", "edtLargura");
        edtComprimento = medida("Comprimento", "edtComprimento");
        edtBase = medida("Base", "edtBase");
        edtAba = medida("Aba", "edtAba");
        edtAbinha = medida("Abinha", "edtAbinha");
        edtDiametro = medida("Diâmetro", "edtDiametro");
        m2.stretch();
        auto m3 = material.layout().row();
        edtDescr_Compl_Lote = m3.field<QLineEdit>(QStringLiteral("Complemento"), QStringLiteral("edtDescr_Compl_Lote"));
        edtDescr_Compl_Lote->setFixedWidth(200);
        // Builds an unbound list: chave names the column that gives the value and mostra the
        // column shown. Several display columns are separated by a semicolon, as in the protective
        // type's list.
        const auto lista = [&](const char *rotulo, const char *nome, vx::ClientDataSet &ds, const char *chave, const char *mostra) {
            auto *c = m3.field(QString::fromUtf8(rotulo), QString::fromLatin1(nome), new vx::DBLookupComboBox);
            c->setListSource(&ds);
            c->setLookupField(QString::fromLatin1(chave));
            c->setLookupDisplay(QString::fromLatin1(mostra));
            return c;
        };
        dblkLocalizacao = lista("Localização", "dblkLocalizacao", cdsCE_Localizacao, "ID_Localizacao", "Descricao_Localizacao");
        // The code is both key and display here, since the query brings no other column.
        dblkpCQ_Tipo_Revestimento =
            lista("Revestimento", "dblkpCQ_Tipo_Revestimento", cdsCQ_Tipo_Revestimento, "Cod_Tipo_Revestimento", "Cod_Tipo_Revestimento");
        dblkpCQ_Tipo_Protetivo = lista("Protetivo", "dblkpCQ_Tipo_Protetivo", cdsCE_Tipo_Protetivo, "ID_Tipo_Protetivo",
                                       "Sigla_Tipo_Protetivo;Descricao_Tipo_Protetivo");
        edtObservacao_Lote = m3.field<QLineEdit>(QStringLiteral("Observação"), QStringLiteral("edtObservacao_Lote"));
        edtObservacao_Lote->setFixedWidth(200);
        m3.stretch();
    }

    auto documentos = form.row();
    auto saida = documentos.group(QStringLiteral("gbNota_Fiscal_de_Saida"), QStringLiteral("N.F. de Saída"));
    gbNota_Fiscal_de_Saida = static_cast<QGroupBox *>(saida.layout().container());
    {
        auto s = saida.row();
        // The line stores only the series number. The scroll handler looks up this identifier and
        // clears it for a line without a series.
        edtIdentificador_Serie = Caixa_de_Nome(s.layout(), QStringLiteral("Série"), QStringLiteral("edtIdentificador_Serie"), 50);
        s.edit(nfSaida, QStringLiteral("edtNota_Fiscal_Saida"))->setReadOnly(true);
        s.edit(nfItemSaida, QStringLiteral("edtItem_Nota_Fiscal_Saida"))->setReadOnly(true);
        btnProcura_NF_Venda = Botao_de_Procura(s.layout(), QStringLiteral("btnProcura_NF_Venda"), QStringLiteral("Procurar Nota Fiscal de Saída"));
        s.stretch();
    }
    auto vinculo = documentos.group(QStringLiteral("gbPedido_de_Compra_ou_Contrato"), QStringLiteral("Vínculo"));
    gbPedido_de_Compra_ou_Contrato = static_cast<QGroupBox *>(vinculo.layout().container());
    {
        auto v = vinculo.row();
        // Read-only, like the item and contract edits beside it, so a link is picked through the
        // search buttons rather than typed. Confirmation reads the text of this edit and of
        // edtContrato to decide whether the line has a link.
        edtPedido_Compra = v.edit(pedido, QStringLiteral("edtPedido_Compra"));
        edtPedido_Compra->setReadOnly(true);
        v.edit(pedidoItem, QStringLiteral("edtItem_Pedido_Compra"))->setReadOnly(true);
        btnProcura_Pedido_Compra = Botao_de_Procura(v.layout(), QStringLiteral("btnProcura_Pedido_Compra"), QStringLiteral("Procurar Pedido de Compra"));
        edtContrato = v.edit(contrato, QStringLiteral("edtContrato"));
        edtContrato->setReadOnly(true);
        btnProcura_Contrato = Botao_de_Procura(v.layout(), QStringLiteral("btnProcura_Contrato"), QStringLiteral("Procurar Item do Contrato"));
        v.stretch();
    }
    auto benef = documentos.group(QStringLiteral("gbCobranca_Beneficiamento"), QStringLiteral("Cobrança Benef."));
    gbCobranca_Beneficiamento = static_cast<QGroupBox *>(benef.layout().container());
    {
        auto b = benef.row();
        edtRecebimento_Cobr_Benef = b.edit(cobranca, QStringLiteral("edtRecebimento_Cobr_Benef"));
        edtRecebimento_Cobr_Benef->setReadOnly(true);
        edtItem_Cobr_Benef = b.edit(cobrancaItem, QStringLiteral("edtItem_Cobr_Benef"));
        edtItem_Cobr_Benef->setReadOnly(true);
        btnProcura_Cobranca_Beneficiamento = Botao_de_Procura(b.layout(), QStringLiteral("btnProcura_Cobranca_Beneficiamento"),
                                                              QStringLiteral("Procurar Recebimento de Cobrança de Beneficiamento"));
        b.stretch();
    }
    documentos.stretch();

    auto fiscais = form.row();
    auto impostos = fiscais.group(QStringLiteral("gbImpostos"), QStringLiteral("Impostos"));
    gbImpostos = static_cast<QGroupBox *>(impostos.layout().container());
    {
        auto i = impostos.row();
        i.edit(cstICMS, QStringLiteral("dbedtCodigo_ICMS_CST"));
        i.edit(cstIPI, QStringLiteral("dbedtCodigo_IPI_CST"));
        i.edit(enquadramento, QStringLiteral("dbedtCodigo_Enquadramento_Legal_IPI"));
        i.edit(cstPIS, QStringLiteral("dbedtCodigo_PIS_COFINS_CST"));
        i.stretch();
    }
    auto classificacao = fiscais.group(QStringLiteral("gbClassificacao_Fiscal"), QStringLiteral("Classificação Fiscal"));
    gbClassificacao_Fiscal = static_cast<QGroupBox *>(classificacao.layout().container());
    {
        auto c = classificacao.layout().row();
        edtClassificacao_Fiscal = Caixa_de_Nome(c, QStringLiteral("Classif. Fiscal"), QStringLiteral("edtClassificacao_Fiscal"), 100);
        edtDescr_Classif_Fiscal = Caixa_de_Nome(c, QStringLiteral("Descr. Classif. Fiscal"), QStringLiteral("edtDescr_Classif_Fiscal"), 260);
        c.stretch();
    }
    fiscais.stretch();
    form.stretch();

    vx::onClick(btnProcura_Pedido_Compra, [this] { btnProcura_PedidoClick(); });
    vx::onClick(btnProcura_Contrato, [this] { btnProcura_ContratoClick(); });
    vx::onClick(btnProcura_Cobranca_Beneficiamento, [this] { btnProcura_Recebimento_CobrancaClick(); });
    vx::onClick(btnBuscar_Produto, [this] { btnBuscar_ProdutoClick(); });
    // The lot's description follows its dimensions, complement, observation and protective type.
    for (vx::DBCalcEdit *e : Medidas_do_Lote())
        connect(e, &QLineEdit::textChanged, this, [this] { vx::guarded([this] { edtEspessuraChange(); }); });
    for (QLineEdit *e : {edtDescr_Compl_Lote, edtObservacao_Lote})
        connect(e, &QLineEdit::textChanged, this, [this] { vx::guarded([this] { edtEspessuraChange(); }); });
    dblkpCQ_Tipo_Protetivo->onChange = [this] { vx::guarded([this] { edtEspessuraChange(); }); };
    vx::onClick(btnProcura_NF_Venda, [this] { btnProcura_NF_VendaClick(); });
    // activated fires for a choice made by the user, not when code changes the index, so moving
    // between lines or reloading the list does not count as a change of type.
    connect(dblkpTipo_Entrada, &QComboBox::activated, this, [this] { vx::guarded([this] { dblkpTipo_EntradaChange(); }); });
    // Leaving the value recomputes the percentage, and leaving the percentage recomputes the
    // value. They hang on focus rather than on each keystroke, so a half-typed number is not
    // converted.
    vx::onFocusOut(edtValor_Desconto, [this] { edtValor_DescontoExit(); });
    vx::onFocusOut(edtPerc_Desconto, [this] { edtPerc_DescontoExit(); });
    vx::onFocusOut(editValor_Merc_Informado, [this] { editValor_Merc_InformadoExit(); });
    // Set before the dataset is opened below, so the opening itself may already run the scroll
    // handler. Whatever the handler touches must exist by then.
    cdsCO_Recebimento_Item.afterScroll = [this](vx::ClientDataSet &) { cdsCO_Recebimento_ItemAfterScroll(); };
    cdsCO_Recebimento_Item.afterInsert = [this](vx::ClientDataSet &) { cdsCO_Recebimento_ItemAfterInsert(); };

    // The documents a line serves are shown by its entry type's configuration.
    for (QGroupBox *g : {gbNota_Fiscal_de_Saida, gbPedido_de_Compra_ou_Contrato, gbCobranca_Beneficiamento})
        g->setVisible(false);
    Atalhos_Somente_Habilitados = true;
    Habilitar_Edicao_da_Linha(false);
    // Kept apart from Habilitar_Edicao_da_Linha: the price opens on include and closes on cancel
    // and after a successful save.
    edtPreco_Unitario->setEnabled(false);
    // Opens the dataset for receipt 0 so the window starts with a working table; FormShow replaces
    // the query with that of the real receipt.
    Abrir_Cadastro(QStringLiteral("SCO"), QStringLiteral("dspCO_Recebimento_Item"),
                   QStringLiteral("Select *  From CO_Recebimento_Item  Where ID_Recebimento = 0"));
}

// ---- Helpers ----

vx::Field *TfrmCO_Recebimento_Item::Campo(const char *Nome) const
{
    // Nome must be a column of the dataset: several callers use the returned pointer without a
    // test.
    return cdsCO_Recebimento_Item.fieldByName(QString::fromLatin1(Nome));
}

bool TfrmCO_Recebimento_Item::Existe_Linha() const
{
    // An insert into an empty receipt has a current line although the dataset may still count as
    // empty, so an open edit also qualifies.
    return cdsCO_Recebimento_Item.active() && (!cdsCO_Recebimento_Item.isEmpty() || Editando());
}

int TfrmCO_Recebimento_Item::Inteiro(const char *Nome) const
{
    // No line, a missing field and a null all give 0, so callers can test with "> 0". Where null
    // and a stored 0 must be told apart, the code asks the field's isNull() instead.
    const vx::Field *f = Existe_Linha() ? Campo(Nome) : nullptr;
    return f && !f->isNull() ? int(f->asInteger()) : 0;
}

Decimal TfrmCO_Recebimento_Item::Valor(const char *Nome) const
{
    // Gives a zero Decimal for no line or a null, so the discount and quantity checks can do
    // arithmetic without testing first. An empty value and a typed 0 look the same here.
    const vx::Field *f = Existe_Linha() ? Campo(Nome) : nullptr;
    return f && !f->isNull() ? f->asDecimal() : Decimal();
}

int TfrmCO_Recebimento_Item::Empresa_da_Linha() const
{
    // A line whose company is not filled in falls back to the receipt's company, so the entry type
    // is still looked up under a real one.
    const int empresa = Inteiro("ID_Empresa");
    return empresa > 0 ? empresa : ID_Empresa_Recebimento;
}

// The line's entry type is kind E of that CFOP suffix, in the line's company or the current one.
bool TfrmCO_Recebimento_Item::Entrada_Eh(const char *Sufixo, bool Da_Linha)
{
    // The company changes the answer when the line and the user belong to different ones:
    // Entrada_Eh("903", true) asks under the line's company, Entrada_Eh("124", false) under the
    // current one. Keep the flag of each call as it is unless the rule itself changes.
    return Tipos.Eh(QString::fromLatin1(Sufixo), Entrada(), Da_Linha ? Empresa_da_Linha() : frmMain->Empresa_Atual);
}

// ---- Show, activation, close ----

void TfrmCO_Recebimento_Item::FormShow()
{
    // The opener leaves these values as properties under exactly these names. They are taken
    // before the base class shows the window, because the loads below build their SQL from them.
    vx::takeProperty(this, "ID_Recebimento", ID_Recebimento);
    vx::takeProperty(this, "ID_Recebimento_Item", ID_Recebimento_Item);
    vx::takeProperty(this, "ID_Empresa_Recebimento", ID_Empresa_Recebimento);
    vx::takeProperty(this, "ID_Terceiro", ID_Terceiro);
    vx::takeProperty(this, "NF_Recebto", NF_Recebto);
    vx::takeProperty(this, "Status_Recebimento", Status_Recebimento);
    vx::takeProperty(this, "Razao_Social_Fornecedor", Razao_Social_Fornecedor);
    vx::takeProperty(this, "Serie_NF_Recebto", Serie_NF_Recebto);
    vx::takeProperty(this, "Data_Emissao_NF_Recebto", Data_Emissao_NF_Recebto);
    TfrmPadraoCadastro::FormShow();
    // Cleared before the entry types are read, since Solicitacao_Incluir can narrow that list to a
    // single type.
    Solicitacao_Incluir = false;
    Solicitacao_Alterar = false;
    // The types come before the lines: loading the lines runs the scroll refresh, which looks at
    // the entry type lookup.
    Carregar_Tipos_de_Entrada();
    Carregar_Itens_Recebimento();
    // A registration that is blank after trimming counts as none.
    Terceiro_Inscricao_Suframa = !Retornar_Inscricao_SUFRAMA_Terceiro(ID_Terceiro).trimmed().isEmpty();
}

// Each activation (the return from a window this one opened too) reads the entry types again.
bool TfrmCO_Recebimento_Item::event(QEvent *e)
{
    // The base class handles the event first and its answer is returned unchanged, so the reload
    // is an addition and does not consume the event. The test on ID_Recebimento skips activations
    // that come before FormShow has taken the keys.
    const bool tratado = TfrmPadraoCadastro::event(e);
    if (e->type() == QEvent::WindowActivate && isVisible() && ID_Recebimento > 0)
        vx::guarded([this] { Carregar_Tipos_de_Entrada(); });
    return tratado;
}

void TfrmCO_Recebimento_Item::FormClose(bool &Fechar)
{
    // The base class may veto the closing. In that case, or without a receipt, the reminder is
    // skipped.
    TfrmPadraoCadastro::FormClose(Fechar);
    if (!Fechar || ID_Recebimento <= 0)
        return;
    // Only a reminder: rows in CO_Recebimento_Item_Compr for the receipt do not stop the window
    // from closing.
    if (riInteiroPositivo(Select_Generico_Valor_SCO(QStringLiteral("Select Count(*)  From CO_Recebimento_Item_Compr  Where ID_Recebimento = ")
                                                    + vx::sqlNumber(ID_Recebimento))))
        vx::information(QStringLiteral("É interessante lembrar que existem Comprimentos Diversos lançados para os itens deste recebimento!"));
}

void TfrmCO_Recebimento_Item::done(int result)
{
    // Published before the base class ends the dialog, so the opener can read whether anything was
    // changed.
    setProperty("Alteracao_Efetuada", Alteracao_Efetuada);
    TfrmPadraoCadastro::done(result);
}

// The goods lines of the receipt: those whose entry type is not a service type of the receipt's company.
void TfrmCO_Recebimento_Item::Carregar_Itens_Recebimento()
{
    // The same lines are read at show and after an informed value is zeroed. The service filter
    // uses the receipt's company, so a line whose type is not registered there is left out as
    // well.
    Sentenca_SQL_Padrao = QStringLiteral("Select I.*  From CO_Recebimento_Item I  Where I.ID_Recebimento = %1"
                                         "    and Exists (Select E.ID_Entrada_Saida From PG_Entrada_Saida E  Where E.ID_Empresa = %2"
                                         "    and E.ID_Entrada_Saida = I.ID_Entrada_Saida    and E.NF_de_Servicos = 'N')"
                                         "  Order By I.ID_Recebimento_Item")
                              .arg(vx::sqlNumber(ID_Recebimento), vx::sqlNumber(ID_Empresa_Recebimento));
    // Both texts are set, so the default query and the current one agree after a reload.
    Sentenca_SQL_Atual = Sentenca_SQL_Padrao;
    Reabrir_Tabela(cdsCO_Recebimento_Item, Sentenca_SQL_Padrao);
    // The line to return to comes from the opener or from Zerar_Valor_Mercadoria_Informado; with 0
    // the cursor stays where the load left it.
    if (ID_Recebimento_Item > 0)
        cdsCO_Recebimento_Item.locate(QStringLiteral("ID_Recebimento_Item"), vx::Value(qint64(ID_Recebimento_Item)));
    // Called explicitly so the unbound controls are refreshed even when neither the load nor the
    // locate moved the cursor, for example in a receipt without lines.
    cdsCO_Recebimento_ItemAfterScroll();
}

// Offers the entry types that are available, of kind 'E' and not for services, in the receipt's
// company. The state of Solicitacao_Incluir at the moment of the call decides whether the list is
// narrowed, so callers set or clear that flag with this in mind.
void TfrmCO_Recebimento_Item::Carregar_Tipos_de_Entrada()
{
    QString sentenca = QStringLiteral("Select ID_Entrada_Saida, Descricao_Entrada_Saida, Exige_Pedido_de_Compra, NF_de_Servicos,"
                                      " Identificador_CFOP, Criar_Novo_Lote  From PG_Entrada_Saida  Where ID_Empresa = %1"
                                      "    and Entrada_Saida_Disponivel = 'S'    and Tipo_Entrada_Saida = 'E'    and NF_de_Servicos = 'N'")
                           .arg(vx::sqlNumber(ID_Empresa_Recebimento));
    // A new line after an E-903 line keeps that type.
    if (Solicitacao_Incluir && Entrada_Eh("903", true))
        sentenca += QStringLiteral("    and ID_Entrada_Saida = ") + vx::sqlNumber(Entrada());
    // The ordering is added last because the extra condition above has to stay inside the Where
    // clause.
    Reabrir_Tabela(cdsPG_Entrada_Saida, sentenca + QStringLiteral("  Order By Descricao_Entrada_Saida"));
}

// ---- Moving to a line, a new line ----

void TfrmCO_Recebimento_Item::cdsCO_Recebimento_ItemAfterScroll()
{
    // The refresh can itself cause another scroll, so Rolando_ turns a nested call into a no-op.
    if (Rolando_ || !cdsCO_Recebimento_Item.active())
        return;
    Rolando_ = true;
    // The destructor lowers the flag on every way out, including an exception from a query.
    // Without it one failed refresh would block all later ones.
    struct Fim {
        bool &b;
        ~Fim() { b = false; }
    } fim{Rolando_};
    // Which document groups and fields apply depends on the entry type, so there is nothing to
    // configure without one.
    if (!dblkpTipo_Entrada->isEmptyValue())
        Configurar_Campos_por_Tipo_de_Entrada();
    Mostrar_Produto();
    edtIdentificador_Serie->clear();
    if (Inteiro("ID_Serie_NF_Saida") > 0)
        edtIdentificador_Serie->setText(
            Select_Generico_Valor_Geral(QStringLiteral("Select Identificador_Serie  From PG_Serie  Where ID_Empresa = %1    and ID_Serie = %2")
                                            .arg(vx::sqlNumber(ID_Empresa_Recebimento), vx::sqlNumber(Inteiro("ID_Serie_NF_Saida"))))
                .trimmed());
    // Inteiro gives 0 both for a null lot and for a stored 0, and the second test separates them:
    // null means no lot, a stored 0 still counts as one. Existe_Linha comes first so the field is
    // not asked when there is no line.
    const bool comLote = Inteiro("Controle_Lote_ID_Lote") != 0 || (Existe_Linha() && !Campo("Controle_Lote_ID_Lote")->isNull());
    gbLote->setEnabled(comLote);
    if (comLote)
        Carregar_Dados_do_Lote();
    // Closed while an edit is open, and opened again by the refresh after the save.
    btnComprimentos->setEnabled(!Editando());
    Aplicar_Regra_do_Pais();
    // Holds the product of the current line, or 0 when there is none. It is set before the fiscal
    // classification is read because that query uses it.
    ID_Produto_Selecionado = Inteiro("ID_Produto");
    edtClassificacao_Fiscal->clear();
    edtDescr_Classif_Fiscal->clear();
    if (ID_Produto_Selecionado > 0) {
        const Vetor_Dinamico_Padrao c = Select_Generico_Linha_Geral(
            QStringLiteral("Select C.Classificacao_Fiscal, C.Descricao_Classif_Fiscal  From CE_Produto P, PG_Classificacao_Fiscal C"
                           "  Where P.ID_Produto = %1    and C.Codigo_Classificacao_Fiscal = P.Codigo_Classif_Fiscal")
                .arg(vx::sqlNumber(ID_Produto_Selecionado)));
        edtClassificacao_Fiscal->setText(c.value(0).trimmed());
        edtDescr_Classif_Fiscal->setText(c.value(1).trimmed());
    }
}

void TfrmCO_Recebimento_Item::Mostrar_Produto()
{
    // A line without a product blanks the name and runs no query.
    const int produto = Inteiro("ID_Produto");
    edtProduto->setText(produto > 0 ? Select_Generico_Valor_Geral(QStringLiteral("Select Descricao_Produto  From CE_Produto  Where ID_Produto = ")
                                                                  + vx::sqlNumber(produto))
                                          .trimmed()
                                    : QString());
}

// Accessory expenses for a supplier abroad; import expenses and the informed value otherwise.
void TfrmCO_Recebimento_Item::Aplicar_Regra_do_Pais()
{
    // Takes the country from the supplier recorded in the receipt, not from the ID_Terceiro given
    // by the opener.
    const QString pais = Select_Generico_Valor_Geral(
        QStringLiteral("Select T.ID_Pais  From CO_Recebimento R, PG_Terceiro T  Where R.ID_Recebimento = %1    and T.ID_Terceiro = R.ID_Terceiro")
            .arg(vx::sqlNumber(ID_Recebimento)));
    // An answer that is missing or unreadable becomes 0 and counts as different from 55. So "55"
    // shows the import expenses and the informed value, while "" shows the accessory expenses.
    Operacao_de_Exportacao_ou_Importacao = vx::strToIntDef(pais.trimmed(), 0) != 55;
    // Hides the caption together with its edit, since a label left alone would look like an empty
    // field. The caption is tested because a control may have none.
    const auto mostrar = [](QWidget *w, bool sim) {
        w->setVisible(sim);
        if (QWidget *rotulo = vx::captionLabel(w))
            rotulo->setVisible(sim);
    };
    mostrar(edtDespesas_Acessorias, Operacao_de_Exportacao_ou_Importacao);
    mostrar(edtDespesas_Importacao, !Operacao_de_Exportacao_ou_Importacao);
    mostrar(editValor_Merc_Informado, !Operacao_de_Exportacao_ou_Importacao);
}

void TfrmCO_Recebimento_Item::cdsCO_Recebimento_ItemAfterInsert()
{
    // The link to the receipt is filled when the line is born, so the required check and the
    // insert find it in place. The defaults here come from the keys taken in FormShow.
    Campo("ID_Recebimento")->setAsInteger(ID_Recebimento);
    Campo("Ignorar_Pendencia_Ret_Mercadoria")->setAsString(QStringLiteral("N"));
    // Numbered after every line of the receipt, goods and services.
    Campo("ID_Recebimento_Item")->setAsInteger(Proximo_Item_Recebimento(ID_Recebimento));
    Campo("ID_Empresa")->setAsInteger(ID_Empresa_Recebimento);
    // Looks for companies whose ID_Empresa_51 is the receipt's company and takes the lowest, so
    // several matches give one steady answer. For a receipt of company 7, a parameter row of
    // company 3 pointing to 7 gives 3.
    const int estoque = int(vx::strToIntDef(
        Select_Generico_Valor_Geral(QStringLiteral("Select Min(ID_Empresa)  From PG_Parametro  Where ID_Empresa_51 = ") + vx::sqlNumber(ID_Empresa_Recebimento))
            .trimmed(),
        0));
    // Without a match the stock belongs to the receipt's own company: 7 in that example.
    Campo("ID_Empresa_do_Estoque")->setAsInteger(estoque > 0 ? estoque : ID_Empresa_Recebimento);
}

// Entry type, searches and quantity: open while a line is included, fixed otherwise.
void TfrmCO_Recebimento_Item::Habilitar_Edicao_da_Linha(bool Habilitar)
{
    // Disabling gbLote also disables the controls inside it. The alter path calls this with false
    // and then has to open the lot group again by itself.
    riHabilitar({gbLote, dblkpTipo_Entrada, btnProcura_Contrato, btnProcura_Pedido_Compra, btnBuscar_Produto, edtQuantidade_Recebida}, Habilitar);
}

// ---- Include, alter, delete, cancel ----

void TfrmCO_Recebimento_Item::btnIncluirClick()
{
    // Status and permission are tested before the base class opens the insert, so a refusal leaves
    // no half-made line behind.
    if (Status_Recebimento != 1) {
        vx::information(QStringLiteral("Recebimento em status que impede a inclusão de novos itens!"));
        return;
    }
    if (!Permite_Inc_Alt_Excl) {
        vx::information(kRI_Sem_Permissao);
        return;
    }
    TfrmPadraoCadastro::btnIncluirClick();
    // The base class may decline to insert. The dataset's state is the proof that a new line is
    // open, and without it none of the controls are unlocked.
    if (cdsCO_Recebimento_Item.state() != vx::DataSetState::Insert)
        return;
    // Set before the entry types are read again, because the query looks at it.
    Solicitacao_Incluir = true;
    Carregar_Tipos_de_Entrada();
    edtProduto->clear();
    Habilitar_Edicao_da_Linha(true);
    Aplicar_Regra_do_Pais();
    // A new line has no computed total yet. The informed value opens when the line is altered,
    // once its total is above 0.
    editValor_Merc_Informado->setEnabled(false);
    edtPreco_Unitario->setEnabled(true);
    // Comes after the unlocking, since a disabled control cannot take the focus.
    dblkpTipo_Entrada->setFocus();
}

void TfrmCO_Recebimento_Item::btnAlterarClick()
{
    if (Status_Recebimento != 1) {
        vx::information(QStringLiteral("Recebimento em status que impede a edição de seus itens!"));
        return;
    }
    if (!Permite_Inc_Alt_Excl) {
        vx::information(kRI_Sem_Permissao);
        return;
    }
    // Only the user recorded as responsible for the receipt's last change may alter its lines. The
    // count is 0 for anyone else, and the message sends them to the receipt's cover.
    if (!riInteiroPositivo(Select_Generico_Valor_SCO(QStringLiteral("Select Count(*)  From CO_Recebimento  Where ID_Recebimento = %1"
                                                                    "    and ID_Resp_Modificacao_Receb = %2")
                                                         .arg(vx::sqlNumber(ID_Recebimento), vx::sqlNumber(frmMain->Entidade_Atual))))) {
        vx::information(QStringLiteral("Usuário atual não é o responsável por este recebimento. Altere a capa do Aviso de Recebimento!!!"));
        return;
    }
    const int icmsDevido = Retornar_Produto_ICMS_Devido_Retorno_Beneficiamento();
    // The result is 0 when there is no such product. Without the "> 0" test a line with no product
    // would match it, 0 against 0, and be refused.
    if (icmsDevido > 0 && Inteiro("ID_Produto") == icmsDevido) {
        vx::information(QStringLiteral("Alteração não permitida para o produto ICMS Devido pelo Retorno da Matéria-Prima!!!"));
        return;
    }
    if (Inteiro("ID_Recebimento_Item") <= 0)
        return;
    // An informed value must be back to zero before the line may change. Saying no leaves both the
    // line and the value as they were.
    if (Valor("Valor_Mercadoria_Informado") > Decimal(0)) {
        if (!vx::confirm(QStringLiteral("Para atualizar um registro com mercadoria informado, é necessário ZERAR o VALOR.\rConfirma a operação? ")))
            return;
        // Done before the base class opens the edit: it reads the lines again, and a reload would
        // discard an edit in progress.
        Zerar_Valor_Mercadoria_Informado();
    }
    TfrmPadraoCadastro::btnAlterarClick();
    if (cdsCO_Recebimento_Item.state() != vx::DataSetState::Edit)
        return;
    Solicitacao_Alterar = true;
    Habilitar_Edicao_da_Linha(false);
    // The call above locks the lot area with the other controls, but the lot's data may be changed
    // on an existing line, so it is opened again.
    gbLote->setEnabled(true);
    Aplicar_Regra_do_Pais();
    editValor_Merc_Informado->setEnabled(Valor("Valor_Total_Recebido") > Decimal(0));
    // Runs last, so what the entry type asks for prevails over the general settings made above.
    Configurar_Campos_por_Tipo_de_Entrada();
}

// The informed value back to 0 on the server, the totals computed again and the line read again.
void TfrmCO_Recebimento_Item::Zerar_Valor_Mercadoria_Informado()
{
    // The number is kept before the update, because the reload moves the cursor. Passing it
    // through ID_Recebimento_Item makes the load return to the same line.
    const int item = Inteiro("ID_Recebimento_Item");
    if (!Zerar_Valor_Informado_Linha(cdsCO_Recebimento_Item, ID_Recebimento))
        return;
    ID_Recebimento_Item = item;
    Carregar_Itens_Recebimento();
}

void TfrmCO_Recebimento_Item::btnExcluirClick()
{
    if (!Permite_Inc_Alt_Excl) {
        vx::information(kRI_Sem_Permissao);
        return;
    }
    const int icmsDevido = Retornar_Produto_ICMS_Devido_Retorno_Beneficiamento();
    if (icmsDevido > 0 && Inteiro("ID_Produto") == icmsDevido) {
        vx::information(QStringLiteral("Exclusão não permitida para o produto ICMS Devido pelo Retorno da Matéria-Prima!!!"));
        return;
    }
    // Lengths recorded for this very line block the deletion, so no length row is left pointing to
    // a missing line.
    const int item = Inteiro("ID_Recebimento_Item");
    if (riInteiroPositivo(Select_Generico_Valor_SCO(QStringLiteral("Select Count(*)  From CO_Recebimento_Item_Compr  Where ID_Recebimento = %1"
                                                                   "    and ID_Recebimento_Item = %2")
                                                        .arg(vx::sqlNumber(ID_Recebimento), vx::sqlNumber(item))))) {
        vx::information(QStringLiteral("Exclusão não permitida, Existem Comprimentos Vinculados ao Item do Recebimento"));
        return;
    }
    // This test covers the whole receipt, not just the line: one return value recorded for the
    // receipt blocks the deletion of any of its items.
    if (riInteiroPositivo(Select_Generico_Valor_SCO(QStringLiteral("Select Count(*)  From CO_Recebimento_Retorno  Where ID_Recebimento = ")
                                                    + vx::sqlNumber(ID_Recebimento)))) {
        vx::information(QStringLiteral("Valor Mercadoria Retorno informado no Recebimento, favor excluí-lo antes de excluir o item!"));
        return;
    }
    if (Status_Recebimento != 1) {
        vx::information(QStringLiteral("Recebimento em status que impede a exclusão de seus itens!"));
        return;
    }
    // The lot is read before the deletion, because afterwards the cursor stands on another line.
    // Outside subgroup 7 both variables stay empty, and the lot is kept.
    QString serie;
    qint64 lote = 0;
    if (Inteiro("ID_Produto") > 0 && Retornar_SubGrupo_Produto(Inteiro("ID_Produto")) == 7) {
        serie = Campo("Controle_Lote_Serie_Lote")->asString().trimmed();
        lote = Inteiro("Controle_Lote_ID_Lote");
    }
    TfrmPadraoCadastro::btnExcluirClick();
    // The lot goes only after the line has been deleted successfully; the other order could leave
    // a line pointing to a lot that no longer exists.
    if (Atualizacao_OK && !serie.isEmpty() && lote > 0)
        Excluir_Lote_Filho(serie, lote);
    Alteracao_Efetuada = true;
    cdsCO_Recebimento_ItemAfterScroll();
}

void TfrmCO_Recebimento_Item::btnCancelarClick()
{
    // Cleared first, so the entry types read at the end come back as the full list.
    Solicitacao_Incluir = false;
    Solicitacao_Alterar = false;
    edtPreco_Unitario->setEnabled(false);
    TfrmPadraoCadastro::btnCancelarClick();
    Habilitar_Edicao_da_Linha(false);
    ID_SubGrupo_Produto = 0;
    editValor_Merc_Informado->setEnabled(true);
    // The lot's edits and the product name are not bound to the dataset, so undoing the line does
    // not restore them. They are loaded again to drop what was typed.
    Carregar_Dados_do_Lote();
    Mostrar_Produto();
    Carregar_Tipos_de_Entrada();
}

// ---- Discount and informed value ----

void TfrmCO_Recebimento_Item::edtValor_DescontoExit()
{
    // Leaving the field while only browsing must not write to the line.
    if (!Editando())
        return;
    const Decimal desconto = Valor("Desconto_VlrTotal_Receb_Item");
    const Decimal preco = Valor("Preco_Unitario_Recebido");
    const Decimal quantidade = Valor("Quantidade_Recebida");
    // The refused value stays in the field and the user is sent back to it. Since the warning can
    // be passed over, confirmation repeats the check.
    if (const QString recusa = vx::compras::Verificar_Valor_Desconto(desconto, preco, quantidade); !recusa.isEmpty()) {
        vx::information(recusa);
        edtValor_Desconto->setFocus();
        return;
    }
    // No result leaves the percentage as it was. Half-even rounding sends a tie to the even digit:
    // 2.345 becomes 2.34 and 2.355 becomes 2.36.
    if (const auto perc = vx::compras::Percentual_do_Desconto(desconto, preco, quantidade))
        Campo("Desconto_Aliqu_Receb_Item")->setAsDecimal(perc->round(2, vx::Rounding::HalfEven));
}

void TfrmCO_Recebimento_Item::edtPerc_DescontoExit()
{
    if (!Editando())
        return;
    // The opposite direction: the percentage just typed decides the value. As both sides are
    // rounded to two decimals, the field edited last is the one that stands exactly as typed.
    if (const auto valor = vx::compras::Valor_do_Desconto(Valor("Desconto_Aliqu_Receb_Item"), Valor("Preco_Unitario_Recebido"),
                                                          Valor("Quantidade_Recebida")))
        Campo("Desconto_VlrTotal_Receb_Item")->setAsDecimal(valor->round(2, vx::Rounding::HalfEven));
}

void TfrmCO_Recebimento_Item::editValor_Merc_InformadoExit(bool Da_Confirmacao)
{
    if (!Editando())
        return;
    // Only negative values are refused here. The comparison with the computed value waits for
    // confirmation, when the company's tolerance is read.
    if (Tres_Casas(Valor("Valor_Mercadoria_Informado")) < Decimal(0)) {
        vx::information(QStringLiteral("O Valor do Mercadoria Informado não pode ser menor que 0"));
        editValor_Merc_Informado->setFocus();
        return;
    }
    // The focus moves on only when asked for. The focus-out hook passes no argument, because the
    // focus is already leaving the field there.
    if (Da_Confirmacao)
        focusNextChild();
}

// ---- Confirmation ----

void TfrmCO_Recebimento_Item::btnconfirmarClick()
{
    // Stops when no edit is open or when the value of the control in use is not accepted; nothing
    // has been checked or created at this point.
    if (!Editando() || !Gravar_Controle_Atual())
        return;
    // Remembered because the steps for a new line come at the end, after the refreshes.
    const bool novaLinha = Solicitacao_Incluir;
    // Declared outside the block below. The block ends the life of loteFilho, so a lot that must
    // be withdrawn is gone before the entry types and the line are read again.
    bool gravada = false;
    {
        // A child lot created for this line is withdrawn unless the line was saved with it.
        vx::compras::Lote_Filho_Pendente loteFilho([this](const QString &serie, qint64 lote) {
            // Deletes the lot first, then empties the line's reference, so a second confirmation
            // can create a new child lot instead of failing on the old one.
            Excluir_Lote_Filho(serie, lote);
            if (Editando()) {
                // A refused apply has posted the line: it must not keep the withdrawn lot.
                if (const vx::DataSetState st = cdsCO_Recebimento_Item.state(); st != vx::DataSetState::Edit && st != vx::DataSetState::Insert)
                    cdsCO_Recebimento_Item.edit();
                Campo("Controle_Lote_Serie_Lote")->clear();
                Campo("Controle_Lote_ID_Lote")->clear();
            }
        });
        // An exception in here also ends the block without Gravado(), so it is treated like a
        // refusal.
        gravada = Confirmar_Linha(loteFilho);
        if (gravada)
            loteFilho.Gravado();
    }
    if (gravada) {
        // The lot's data follow a saved change only, so a refused line leaves its lot as it was.
        if (Solicitacao_Alterar)
            Alterar_Dados_do_Lote();
        Enviar_Empresa_do_Recebimento();
        Habilitar_Edicao_da_Linha(false);
        ID_SubGrupo_Produto = 0;
        editValor_Merc_Informado->setEnabled(true);
        edtPreco_Unitario->setEnabled(false);
        Alteracao_Efetuada = true;
        Solicitacao_Alterar = false;
    }
    // Solicitacao_Incluir is still set after a new line, so a line of suffix 903 narrows the list
    // to its own type here.
    Carregar_Tipos_de_Entrada();
    cdsCO_Recebimento_ItemAfterScroll();
    if (gravada && novaLinha) {
        // Lowered before the lengths of the order are inserted, since the line now exists. The
        // second refresh then shows the line as it stands after that step.
        Solicitacao_Incluir = false;
        Inserir_Comprimentos_do_Pedido();
        cdsCO_Recebimento_ItemAfterScroll();
    }
}

// The checks of a line in their order, the child lot of a returned parent and the save; true
// when the line was saved.
bool TfrmCO_Recebimento_Item::Confirmar_Linha(vx::compras::Lote_Filho_Pendente &Lote_Filho)
{
    // Shows the message, optionally moves the focus, and returns false, so each check can refuse
    // in a single return statement.
    const auto recusar = [](const QString &texto, QWidget *foco = nullptr) {
        vx::information(texto);
        if (foco)
            foco->setFocus();
        return false;
    };
    // Moving the focus runs the focus-out handlers of the current edit, so a discount typed just
    // before confirming is converted first. The values below must therefore be read after this
    // line.
    focusNextChild();
    const Decimal quantidade = Valor("Quantidade_Recebida");
    const Decimal preco = Valor("Preco_Unitario_Recebido");
    // Repeated from the focus-out handler, which warns but does not clear the value.
    if (const QString r = vx::compras::Verificar_Valor_Desconto(Valor("Desconto_VlrTotal_Receb_Item"), preco, quantidade); !r.isEmpty())
        return recusar(r, edtValor_Desconto);
    const Decimal informado = Valor("Valor_Mercadoria_Informado");
    if (Tres_Casas(informado) < Decimal(0))
        return recusar(QStringLiteral("O Valor do Mercadoria Informado não pode ser menor que 0"), editValor_Merc_Informado);
    const int produto = Inteiro("ID_Produto");
    const int nfSaida = Inteiro("ID_Nota_Fiscal_Saida");
    const int nfItemSaida = Inteiro("ID_Nota_Fiscal_Item_Saida");
    // The product may be missing here when an exit invoice or its item is given: product 0 with
    // invoice 120 passes, while all three at 0 are refused.
    if (nfSaida < 1 && nfItemSaida < 1 && produto < 1)
        return recusar(QStringLiteral("A seleção do produto é obrigatória!"));
    if (Entrada_Eh("552", true)
        && edtProduto->text().trimmed() != Descricao_Produto_da_NF_de_Saida_Transferencia_de_Ativo.trimmed()) {
        // The product search is locked when a line is altered. It is opened here so the user can
        // correct the product the message complains about.
        btnBuscar_Produto->setEnabled(true);
        return recusar(QStringLiteral("Descrição do produto não confere com o da NF. Verifique!!!"));
    }
    // The invoice is demanded only where its group is shown, and both its number and its item must
    // be present. Suffix 949 and processing returns are exempt.
    if (!Entrada_Eh("949", false) && gbNota_Fiscal_de_Saida->isVisible() && !(nfSaida > 0 && nfItemSaida > 0)
        && !Verificar_CFOP_Retorno_Beneficiamento())
        return recusar(QStringLiteral("Obrigatório selecionar a Nota Fiscal de Saída para o Tipo de Entrada selecionado"));
    const qint64 lote = Inteiro("Controle_Lote_ID_Lote");
    // A re-entry from processing must name its lot, so a null, zero or negative lot number is
    // refused.
    if (Verificar_Reentrada_de_Industrializacao() && lote <= 0)
        return recusar(QStringLiteral("A NF de Saída selecionada é uma Reentrada de Industrialização, portanto, não é permitido o recebimento da "
                                      "mesma sem número de Lote!!!"));
    const bool semPedido = edtPedido_Compra->text().trimmed().isEmpty() && edtContrato->text().trimmed().isEmpty();
    // A billing link counts only when both the receipt and its item are filled. It can then stand
    // in for the purchase order or contract, either of which is enough by itself.
    const bool comCobranca = gbCobranca_Beneficiamento->isVisible() && !edtRecebimento_Cobr_Benef->text().trimmed().isEmpty()
                             && !edtItem_Cobr_Benef->text().trimmed().isEmpty();
    if (gbPedido_de_Compra_ou_Contrato->isVisible() && semPedido && !comCobranca) {
        // For suffix 903 a user with this behaviour gets a question instead of a refusal. Other
        // users and other entry types must choose an order or a contract.
        if (frmMain->Verificar_Comportamento_Entidade(kRetorno_sem_Pedido, false) && Entrada_Eh("903", true)) {
            if (!vx::confirm(QStringLiteral("O usuário atual possui um Comportamento que permite receber NFs de Retorno sem Condições de "
                                            "Beneficiamento sem informar o Pedido de Compra.\rDeseja realmente continuar sem informar o Pedido "
                                            "de Compra??? ")))
                return false;
        } else {
            return recusar(QStringLiteral("Obrigatório selecionar o Pedido de Compra ou Item do Contrato para o Tipo de Entrada selecionado"));
        }
    }
    // Reached with a refusal when the link group is hidden, since the block above deals with it
    // when shown. All four texts must be blank: a billing receipt typed without its item passes
    // here, though the block above would refuse it.
    if (gbCobranca_Beneficiamento->isVisible() && edtRecebimento_Cobr_Benef->text().trimmed().isEmpty()
        && edtItem_Cobr_Benef->text().trimmed().isEmpty() && semPedido)
        return recusar(QStringLiteral("Obrigatório selecionar o Recebimento de Cobrança de Beneficiamento, Pedido de Compra ou Item do Contrato!"));
    const QString serie = Campo("Controle_Lote_Serie_Lote")->asString().trimmed();
    // A line that names a lot by series and number must also carry the lot's warehouse and third
    // party; a partly filled reference is not saved.
    if (!serie.isEmpty() && !Campo("Controle_Lote_ID_Lote")->isNull()
        && (Campo("Controle_Lote_ID_Almox")->isNull() || Campo("Controle_Lote_ID_Terceiro")->isNull()))
        return recusar(QStringLiteral("Impossível efetuar a gravação do Item, por favor refaça o processo"));
    // If the focus stands on one of these edits it moves on once more, so a pending value is
    // stored. The gross quantity and the number of pieces are read after this.
    if (QWidget *foco = focusWidget();
        foco == edtQuantidade_Bruta || foco == edtQuantidade_Fardos || foco == edtQuantidade_Pecas || foco == editValor_Merc_Informado)
        focusNextChild();
    // All saved lines of a receipt share one entry type.
    const int primeira = int(vx::strToIntDef(
        Select_Generico_Valor_SCO(QStringLiteral("Select Min(ID_Entrada_Saida)  From CO_Recebimento_Item  Where ID_Recebimento = %1"
                                                 "    and ID_Recebimento_Item = (Select Min(ID_Recebimento_Item) From CO_Recebimento_Item"
                                                 "  Where ID_Recebimento = %1)")
                                      .arg(vx::sqlNumber(ID_Recebimento)))
            .trimmed(),
        0));
    // The type of the lowest-numbered line is the reference, and service lines count too because
    // the query does not filter them. A receipt without saved lines gives 0 and accepts any type.
    if (primeira > 0 && primeira != Entrada())
        return recusar(QStringLiteral("Não é permitido selecionar 2 CFOP´s diferentes para o mesmo Recebimento!!!"));
    const bool subgrupo8 = produto > 0 && Verificar_Produto_do_SubGrupo(8, produto);
    if (const QString r = vx::compras::Verificar_Quantidades(subgrupo8, lote > 0, quantidade, Valor("Quantidade_Bruta_Recebida")); !r.isEmpty())
        return recusar(r);
    // The order's balance limits subgroup 8 only, and no balance found means no limit. With a
    // balance of 50.000, receiving 50.000 passes and 50.001 is refused.
    if (subgrupo8 && Inteiro("ID_Pedido_Compra") > 0)
        if (const auto saldo = Retornar_Saldo_Item_Pedido_Compra(); saldo && Tres_Casas(quantidade) > Tres_Casas(*saldo))
            return recusar(QStringLiteral("Não é possível receber esta quantidade neste Pedido de Compra/Item. Saldo: ")
                           + vx::formatFloat(QStringLiteral("#,##0.000"), *saldo));
    // The same lot may not appear twice in a receipt. The line's own number is excluded, otherwise
    // altering a saved line would find itself.
    if (!serie.isEmpty() && lote > 0
        && riInteiroPositivo(Select_Generico_Valor_SCO(QStringLiteral("Select Count(*)  From CO_Recebimento_Item  Where ID_Recebimento = %1"
                                                                      "    and ID_Recebimento_Item <> %2    and Controle_Lote_Serie_Lote = %3"
                                                                      "    and Controle_Lote_ID_Lote = %4")
                                                           .arg(vx::sqlNumber(ID_Recebimento), vx::sqlNumber(Inteiro("ID_Recebimento_Item")),
                                                                vx::sqlText(serie), vx::sqlNumber(lote)))))
        return recusar(QStringLiteral("Lote já existente para este recebimento!"));
    // For subgroup 8 an informed value above 0 is accepted only with suffixes 101, 102, 151 and
    // 152.
    if (subgrupo8 && !Entrada_Eh("101", false) && !Entrada_Eh("151", false) && !Entrada_Eh("152", false) && !Entrada_Eh("102", false)
        && informado > Decimal(0))
        return recusar(QStringLiteral("Para Materiais Improdutivos não é permitido alterar o Valor de Mercadoria Informado!!!"));
    if (Inteiro("ID_Pedido_Compra") > 0 && Verificar_Conflito_Empresa_51())
        return recusar(QStringLiteral("Não é possível ter um Item de uma Empresa 51 com outra Empresa Diferente"));
    // This check and the next show their own messages, so the method just stops.
    if (!Verificar_Tolerancia_Valor_Informado())
        return false;
    if (!Verificar_Produto_sem_Lote())
        return false;
    // The child lot of a returned parent, withdrawn by the caller when a step below refuses.
    if (ID_Lote_Pai_Retornado > 0 && !Serie_Lote_Retornado.trimmed().isEmpty() && serie.isEmpty() && Campo("Controle_Lote_ID_Lote")->isNull()) {
        // Created after the checks above, so their refusals have no lot to undo. It applies only
        // to a line that has neither series nor lot number yet.
        QString serieFilho;
        qint64 loteFilho = 0;
        if (Criar_Lote_Filho_do_Retorno(serieFilho, loteFilho) && loteFilho > 0) {
            Campo("Controle_Lote_Serie_Lote")->setAsString(serieFilho);
            Campo("Controle_Lote_ID_Lote")->setAsInteger(loteFilho);
            // From here on the caller is responsible for the lot: any refusal below, even an
            // answer of no to a question, withdraws it.
            Lote_Filho.Criado(serieFilho, loteFilho);
        }
    }
    const Decimal peso = Retornar_Peso_por_Peca_Ficha_Tecnica();
    if (vx::compras::Peso_Fora_da_Tolerancia(quantidade, Inteiro("Quantidade_Pecas_Recebida"), peso)) {
        const bool autorizado = frmMain->Verificar_Comportamento_Entidade(kRI_Peso_Fora_da_Ficha, false);
        // A line being inserted may have no record number yet; the record count then stands in for
        // it in the message.
        const QString texto = vx::compras::Texto_Peso_por_Peca(cdsCO_Recebimento_Item.recNo() > 0 ? cdsCO_Recebimento_Item.recNo()
                                                                                                   : cdsCO_Recebimento_Item.recordCount(),
                                                               Tres_Casas(quantidade), peso, autorizado);
        // Without the behaviour the text is a refusal; with it the same text becomes a question,
        // and no still stops the save.
        if (!autorizado)
            return recusar(texto);
        if (!vx::confirm(texto))
            return false;
    }
    if (!Entrada_Eh("916", false) && !Entrada_Eh("949", false) && !Verificar_Regra_Ativo_Imobilizado())
        return false;
    // The measures are compared with the product only when a lot is shown. The values come
    // straight from the edits, so what the user has just typed is what gets checked.
    if (!edtLote->text().trimmed().isEmpty()) {
        const QString medidas = Validar_Medidas_do_Produto(produto, 0, edtEspessura->value(), edtLargura->value(), edtComprimento->value(),
                                                           edtBase->value(), edtAba->value(), edtAbinha->value(), edtDiametro->value());
        if (!medidas.isEmpty())
            return recusar(medidas);
    }
    // The last check, because on success it may also relax the required flags of the exit invoice
    // columns, which the save then relies on.
    if (!Verificar_Saldos())
        return false;
    TfrmPadraoCadastro::btnconfirmarClick();
    // The base class does not return a result here; Atualizacao_OK tells whether the change was
    // applied.
    return Atualizacao_OK;
}

// Step 20: an informed value that differs from the computed one by more than the company allows.
bool TfrmCO_Recebimento_Item::Verificar_Tolerancia_Valor_Informado()
{
    const Decimal informado = Valor("Valor_Mercadoria_Informado");
    const Decimal calculado = Valor("Valor_Mercadoria_Receb_Item");
    // Zero or less means no value was informed, and an equal value needs no tolerance, so both
    // skip the query.
    if (informado <= Decimal(0) || informado == calculado)
        return true;
    // Suffixes 124 and 125 have a tolerance of their own, kept in another column of the same
    // parameter row.
    const bool retorno = Entrada_Eh("124", false) || Entrada_Eh("125", false);
    const QString coluna = retorno ? QStringLiteral("Dif_Alt_Vlr_Merc_NF_Ret_Benef") : QStringLiteral("Dif_Max_Alteracao_Vlr_Merc_NF");
    const Decimal tolerancia = vx::strToDecimalDef(
        Select_Generico_Valor_SCO(QStringLiteral("Select ") + coluna + QStringLiteral("  From CO_Parametro  Where ID_Empresa = ")
                                  + vx::sqlNumber(frmMain->Empresa_Atual))
            .trimmed());
    // A difference equal to the tolerance passes. With 0.50 allowed and 100.00 computed, 100.50
    // and 99.50 are accepted and 100.51 is refused.
    if ((informado - calculado).abs() > tolerancia) {
        vx::information(QStringLiteral("Diferença entre o valor de mercadoria informado e o calculado acima do permitido!"));
        return false;
    }
    return true;
}

// Step 21: a lot-controlled product received without a lot.
bool TfrmCO_Recebimento_Item::Verificar_Produto_sem_Lote()
{
    const int produto = Inteiro("ID_Produto");
    // A line without a product, or with the lot column filled in at all, has nothing to ask here.
    if (produto <= 0 || !Campo("Controle_Lote_ID_Lote")->isNull())
        return true;
    const Vetor_Dinamico_Padrao tipo = Select_Generico_Linha_Geral(
        QStringLiteral("Select T.ID_SubGrupo_Produto, T.Controle_por_Lote  From CE_Produto P, CE_Tipo_Produto T"
                       "  Where P.ID_Produto = %1    and T.ID_Tipo_Produto = P.ID_Tipo_Produto")
            .arg(vx::sqlNumber(produto)));
    // Subgroup 7 is left out even when its type is lot-controlled. A product whose type is not
    // found passes too.
    if (tipo.isEmpty() || vx::strToIntDef(tipo.value(0).trimmed(), 0) == 7 || tipo.value(1).trimmed() != QLatin1String("S"))
        return true;
    if (!vx::confirm(QStringLiteral("Este produto é controlado por Lote.\rDeseja realmente continuar a operação sem informar o número de Lote??? ")))
        return false;
    // Agreeing to the question is not enough when another line of the receipt already has a lot:
    // lines with and without a lot are not mixed for such products.
    if (Campo("Controle_Lote_Serie_Lote")->asString().trimmed().isEmpty() && Inteiro("Controle_Lote_ID_Lote") <= 0
        && riInteiroPositivo(Select_Generico_Valor_SCO(QStringLiteral("Select Count(*)  From CO_Recebimento_Item  Where ID_Recebimento = %1"
                                                                      "    and Controle_Lote_Serie_Lote Is Not Null    and Controle_Lote_ID_Lote > 0")
                                                           .arg(vx::sqlNumber(ID_Recebimento))))) {
        vx::information(QStringLiteral("Não é permitido fazer o recebimento sem informar o Lote pois exitem itens que foram recebidos com lote."));
        return false;
    }
    return true;
}

// Step 26: the balance of the exit-invoice line returned, or of the processing order.
bool TfrmCO_Recebimento_Item::Verificar_Saldos()
{
    const Decimal quantidade = Tres_Casas(Valor("Quantidade_Recebida"));
    // A line tied to an exit invoice is measured against that invoice alone. Every path in this
    // block returns, so the processing order is not looked at.
    if (Inteiro("ID_Nota_Fiscal_Saida") > 0) {
        const auto saldo = Retornar_Saldo_Item_NF_de_Saida();
        // No balance found lets the line pass; a quantity equal to the balance passes as well.
        if (!saldo || quantidade <= Tres_Casas(*saldo))
            return true;
        const QString texto = vx::floatToStr(*saldo);
        // With a balance of 100 and 103 received, suffixes 124 and 125 ask whether to continue;
        // the other types are refused.
        if (Entrada_Eh("124", false) || Entrada_Eh("125", false))
            return vx::confirm(QStringLiteral("O Saldo do Item da Nota Fiscal selecionada é inferior a quantidade que esta sendo recebida. Saldo do "
                                              "Item da Nota Fiscal selecionada: ")
                               + texto + QStringLiteral("\r")
                               + QStringLiteral("O Sistema só permite tal variação para o processo de Industrialização Efetuada por Outra "
                                                "Empresa (CFOPs de sufixo 124 e 125). ")
                               + QStringLiteral("\r") + QStringLiteral("Deseja dar continuidade a operação? "));
        vx::information(QStringLiteral("Não é possível receber esta quantidade! Saldo do Item da Nota Fiscal selecionada: ") + texto);
        return false;
    }
    // The processing order is found through the lot, so a return without a lot has no balance to
    // compare.
    if (Verificar_CFOP_Retorno_Beneficiamento() && Inteiro("Controle_Lote_ID_Lote") > 0) {
        if (const auto saldo = Retornar_Saldo_Ordem_Beneficiamento(); saldo && quantidade > Tres_Casas(*saldo)) {
            vx::information(QStringLiteral("Não é possível receber esta quantidade! Saldo do Item da Ordem de Beneficiamento: ")
                            + vx::floatToStr(*saldo));
            return false;
        }
    }
    // Reached only by lines without an exit invoice, whose three columns stay empty and would
    // otherwise fail the required check on saving.
    for (const char *c : {"ID_Serie_NF_Saida", "ID_Nota_Fiscal_Saida", "ID_Nota_Fiscal_Item_Saida"})
        Campo(c)->setRequired(false);
    return true;
}

// Step 28: the receipt takes the company of the saved line.
void TfrmCO_Recebimento_Item::Enviar_Empresa_do_Recebimento()
{
    Enviar_Empresa_Recebimento(Inteiro("ID_Empresa"), ID_Recebimento);
}

// ---- Technical sheet ----

Decimal TfrmCO_Recebimento_Item::Retornar_Peso_por_Peca_Ficha_Tecnica()
{
    const int pedido = Inteiro("ID_Pedido_Compra");
    const int item = Inteiro("ID_Pedido_Compra_Item");
    // Without both order numbers the result is a zero weight and no query is run.
    if (pedido <= 0 || item <= 0)
        return {};
    // Follows the purchase item to its production order destination, from there to the sales item,
    // and on to the customer's sheet for that product. Only sales items billed by pieces count,
    // and the customer's material codes are compared without surrounding spaces.
    const QString peso = Select_Generico_Valor_SVD(
        QStringLiteral("Select F.Peso_por_Peca  From CO_Pedido_Item C, PR_Ordem_Producao_Proc_Item_Destino D, VD_Pedido_Item V, VD_Pedido P,"
                       " VD_Ficha_Tec_Cliente_Produto F  Where C.ID_Pedido_Compra = %1    and C.ID_Pedido_Compra_Item = %2"
                       "    and D.ID_Ordem_Producao = C.ID_Ordem_Producao    and D.ID_Ordem_Producao_Processo = C.ID_Ordem_Producao_Processo"
                       "    and D.ID_Ordem_Producao_Proc_Item = C.ID_Ordem_Producao_Proc_Item    and D.ID_OP_Proc_Item_Destino = C.ID_OP_Proc_Item_Destino"
                       "    and V.ID_Pedido_Venda = D.ID_Pedido_Venda    and V.ID_Pedido_Venda_Item = D.ID_Pedido_Venda_Item"
                       "    and V.Faturamento_por_Pecas = 'S'    and P.ID_Pedido_Venda = V.ID_Pedido_Venda    and F.ID_Terceiro = P.ID_Terceiro"
                       "    and F.ID_Produto = V.ID_Produto    and RTrim(LTrim(F.Codigo_Material_Cliente)) = RTrim(LTrim(V.Codigo_Material_no_Cliente))")
            .arg(vx::sqlNumber(pedido), vx::sqlNumber(item)));
    // Brought to the same precision as the quantities before the tolerance check. When no sheet
    // matches, the text is blank and the conversion's default is used.
    return Tres_Casas(vx::strToDecimalDef(peso.trimmed()));
}

// Ties the class to its name in the window registry, so the string must match the name used to
// open it.
void registerWindows_UfrmCO_Recebimento_Item()
{
    vx::registerWindow<TfrmCO_Recebimento_Item>(QStringLiteral("TfrmCO_Recebimento_Item"));
}
