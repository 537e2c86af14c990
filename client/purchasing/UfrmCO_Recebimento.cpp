/*
 * Registers goods and service receipts: a header bound to cdsCO_Recebimento, with product and
 * service lines read into two separate data sets. Moving to a record, or finishing an action,
 * leads to cdsCO_RecebimentoAfterScroll, which reloads the lines and sets what the status,
 * permissions and edit state allow. Inserting and editing raise Solicitacao_Incluir or
 * Solicitacao_Alterar, which choose the path through btnconfirmarClick. Lines, CFOPs and totals
 * are produced by commands sent to the server, after which the header is read again. Other windows
 * are opened by name and exchange values as properties.
 */
#include "client/purchasing/UfrmCO_Recebimento.h"

#include "client/purchasing/Controles_Compras.h"
#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Agora_em_Segundos.h"
#include "client/shell/Consultas.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/Verificacoes.h"
#include "client/shell/XML_Comandos.h"

#include "domain/Codes.h"

#include "platform/format/Decimal.h"
#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FocusEvents.h"
#include "platform/widgets/PublicFields.h"
#include "platform/widgets/WindowFit.h"
#include "platform/widgets/WindowRegistry.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace {

// Behaviour codes of the rights that matter once a receipt has reached status 2. The constructor
// turns each into a permission flag.
constexpr int kRec_Custo_Frete = 111;
constexpr int kRec_Contas_Retencao = 125;
constexpr int kRec_Data_Entrada = 131;
constexpr int kRec_Custo_Frete_Limitado = 137;

const QString kRec_Sem_Permissao = QStringLiteral("Você não tem permissão para incluir, alterar ou excluir um recebimento!");
const QString kRec_Informe_Fornecedor = QStringLiteral("Informe o Fornecedor!");

// The six withholdings: the total's column, the account's column, the search button's suffix and the caption.
struct TRetencao {
    const char *Total;
    const char *Conta;
    const char *Sufixo;
    const char *Rotulo;
};
// The position in this table is a shared index: the total fields, the account fields, the search
// buttons and the description boxes are all built in this order, and cdsCO_RecebimentoAfterScroll
// pairs them by position. A withholding added or moved here needs the same change in the button
// list of the constructor.
const TRetencao kRec_Retencoes[] = {
    {"IRRF_Valor_Total_Receb", "ID_CContabil_RF_IR", "IR", "IRRF"},
    {"ISS_RF_Valor_Total_Receb", "ID_CContabil_RF_ISS", "ISS", "ISS"},
    {"INSS_RF_Valor_Total_Receb", "ID_CContabil_RF_INSS", "INSS", "INSS"},
    {"PIS_RF_Valor_Total_Receb", "ID_CContabil_RF_PIS", "PIS", "PIS"},
    {"COFINS_RF_Valor_Total_Receb", "ID_CContabil_RF_COFINS", "COFINS", "COFINS"},
    {"CSLL_RF_Valor_Total_Receb", "ID_CContabil_RF_CSLL", "CSLL", "CSLL"},
};

// Reads a number that a query returned as text. Blank or unreadable text gives 0, so a count that
// brought nothing back is treated as no rows.
int recInteiro(const QString &texto)
{
    return int(vx::strToIntDef(texto.trimmed(), 0));
}

// Reads a null amount as zero, so sums and comparisons need no separate test for null.
vx::Decimal recDecimal(const vx::Field *f)
{
    return f->isNull() ? vx::Decimal() : f->asDecimal();
}

} // namespace

// Builds the window in an order that later steps depend on: the fields come first because the
// controls bind to them, then the lookups that feed the combo boxes, the pages, and the line data
// sets. The permissions and the data set events are set before the first select opens, since the
// handler that runs on it uses both.
TfrmCO_Recebimento::TfrmCO_Recebimento(QWidget *owner) : TfrmPadraoCadastro(owner)
{
    setObjectName(QStringLiteral("frmCO_Recebimento"));
    setWindowTitle(QStringLiteral("Cadastro de Recebimento"));
    using FT = vx::FieldType;
    auto form = Formulario(cdsCO_Recebimento);
    // Declares a money field with two decimals shown; the return value lets the caller keep the
    // field for a control on the form.
    const auto dinheiro = [&](const char *nome, const char *rotulo, unsigned opcoes = vx::Optional) {
        vx::Field *f = form.field({nome, rotulo, FT::BCD, 0, opcoes});
        f->setDisplayFormat(QStringLiteral("#,##0.00"));
        return f;
    };
    const auto data = [&](const char *nome, const char *rotulo, FT tipo, const char *formato, unsigned opcoes = vx::Optional) {
        vx::Field *f = form.field({nome, rotulo, tipo, 0, opcoes});
        f->setDisplayFormat(QString::fromLatin1(formato));
        return f;
    };
    // The header's fields in the table's order (grid, filter and required check).
    auto *id = form.field({"ID_Recebimento", "AR", FT::AutoInc, 0, vx::ReadOnly});
    form.field({"ID_Empresa", "Empresa", FT::Integer, 0, vx::Hidden});
    form.field({"ID_Fornecedor", "Cód. Fornecedor", FT::Integer, 0, vx::Hidden});
    form.field({"ID_Terceiro", "Fornecedor", FT::Integer, 0, vx::Required});
    auto *serie = form.field({"Serie_Nota_Fiscal_Receb", "Série NF", FT::String});
    auto *numero = form.field({"Nota_Fiscal_Receb", "Nº NF", FT::Integer, 0, vx::Required});
    numero->setDisplayFormat(QStringLiteral("000000"));
    auto *emissao = data("Data_Emissao_NF_Receb", "Data Emissão", FT::Date, "dd/mm/yyyy", vx::Required);
    auto *status = form.field({"ID_Status_Recebimento", "Status", FT::Integer});
    auto *pedidoCompl = form.field({"ID_Pedido_Compra_NF_Compl", "Pedido Compl.", FT::Integer});
    form.field({"ID_Troca", "Troca", FT::Integer, 0, vx::Hidden});
    form.field({"ID_Transportadora", "Transportadora", FT::Integer, 0, vx::Hidden});
    form.field({"ID_PT_Entrada_Saida", "Entrada Portaria", FT::Integer, 0, vx::Hidden});
    auto *responsavelFrete = form.field({"ID_Responsavel_Frete", "Responsável Frete", FT::Integer, 0, vx::Required});
    auto *entrada = data("Data_Entrada_NF_Receb", "Data Entrada", FT::DateTime, "dd/mm/yyyy hh:nn:ss");
    auto *custoFrete = dinheiro("Custo_Frete_NF_Receb", "Custo Frete");
    auto *chegada = data("Data_Chegada_NF_Receb", "Data Chegada", FT::DateTime, "dd/mm/yyyy hh:nn:ss");
    auto *especie = form.field({"ID_Especie", "Espécie", FT::Integer, 0, vx::Required});
    form.field({"CFOPS_NF_Receb", "CFOPs", FT::String, 0, vx::ReadOnly});
    dinheiro("Valor_Total_NF_Receb", "Valor Total NF", vx::Hidden);
    data("Data_Entrada_NF_Receb_Original", "Data Entrada Original", FT::DateTime, "dd/mm/yyyy hh:nn:ss", vx::Hidden);
    auto *frete = dinheiro("Valor_Frete_Receb", "Valor Frete");
    auto *seguro = dinheiro("Valor_Seguro_Receb", "Valor Seguro");
    auto *despesa = form.field({"Perc_Despesa_Financeira", "Desp. Financeira %", FT::BCD});
    despesa->setDisplayFormat(QStringLiteral("##0.000"));
    auto *peso = form.field({"Peso_Total_Receb", "Peso Total", FT::BCD});
    peso->setDisplayFormat(QStringLiteral("#,##0.000"));
    auto *zonaFranca = dinheiro("Valor_Absoluto_Zona_Franca", "Zona Franca");
    form.field({"ICMS_Aliquota_Receb", "Alíquota ICMS", FT::BCD, 0, vx::Hidden});
    form.field({"ICMS_Reducao_Receb", "Redução ICMS", FT::BCD, 0, vx::Hidden});
    auto *baseICMS = dinheiro("ICMS_Base_Receb", "Base ICMS");
    dinheiro("ICMS_Isentos_Receb", "ICMS Isentos", vx::Hidden);
    dinheiro("ICMS_Outros_Receb", "ICMS Outros", vx::Hidden);
    auto *icms = dinheiro("ICMS_Valor_Total_Receb", "Valor ICMS");
    form.field({"IPI_Aliquota_Receb", "Alíquota IPI", FT::BCD, 0, vx::Hidden});
    auto *baseIPI = dinheiro("IPI_Base_Receb", "Base IPI");
    dinheiro("IPI_Isentos_Receb", "IPI Isentos", vx::Hidden);
    dinheiro("IPI_Outros_Receb", "IPI Outros", vx::Hidden);
    auto *ipi = dinheiro("IPI_Valor_Total_Receb", "Valor IPI");
    dinheiro("PIS_Valor_Total_Receb", "Valor PIS", vx::Hidden);
    dinheiro("COFINS_Valor_Total_Receb", "Valor COFINS", vx::Hidden);
    form.field({"Desconto_Aliquota_Receb", "Alíquota Desconto", FT::BCD, 0, vx::Hidden});
    dinheiro("Desconto_Base_Receb", "Base Desconto", vx::Hidden);
    auto *desconto = dinheiro("Desconto_Valor_Total_Receb", "Desconto");
    auto *mercadoria = dinheiro("Valor_Mercadoria_Receb", "Valor Mercadoria");
    // Fields, not controls: the calc edits made from them further down go into the member Retidos,
    // which differs only by its capital letter.
    std::vector<vx::Field *> retidos;
    for (const TRetencao &r : kRec_Retencoes)
        retidos.push_back(dinheiro(r.Total, r.Rotulo));
    auto *liquido = dinheiro("Valor_Liquido_Servicos_Receb", "Líquido Serviços");
    // Declared apart from the totals, after the net value of services, because the declaration
    // follows the order of the table. The index still matches kRec_Retencoes.
    std::vector<vx::Field *> contas;
    for (const TRetencao &r : kRec_Retencoes)
        contas.push_back(form.field({r.Conta, r.Rotulo, FT::String, 0, vx::Hidden}));
    data("Data_Modificacao_Receb", "Data Modificação", FT::DateTime, "dd/mm/yyyy hh:nn:ss", vx::Hidden);
    form.field({"ID_Resp_Modificacao_Receb", "Responsável", FT::Integer, 0, vx::Hidden});
    auto *entradaCompl = form.field({"ID_Entrada_Saida_NF_Compl", "Natureza de Operação", FT::Integer});
    form.field({"ID_Condicao_Pagamento", "Condição Pagamento", FT::Integer, 0, vx::Hidden});
    form.field({"ID_Solicitacao_NF_Gerada", "Solicitação NF", FT::Integer, 0, vx::Hidden});
    data("Data_Finalizacao_Recebimento", "Data Finalização", FT::DateTime, "dd/mm/yyyy hh:nn:ss", vx::Hidden);
    auto *chave = form.field({"Chave_Acesso_NFE_Recebimento", "Chave de Acesso", FT::String, 0, vx::ReadOnly});
    auto *insumos = dinheiro("Insumos_Empregados_Receb", "Insumos Empregados");

    // ---- Toolbar ----
    vx::ToolBarBuilder bar(Too_padrao, static_cast<QHBoxLayout *>(Too_padrao->layout()));
    bar.separator();
    btnFinalizar = bar.button(QStringLiteral("btnFinalizar"), QStringLiteral("finalizar_nf"), QStringLiteral("Finalizar"),
                              [this] { btnFinalizarClick(); });
    btnCancelar_Recebimento = bar.button(QStringLiteral("btnCancelar_Recebimento"), QStringLiteral("cancelar_nf"), QStringLiteral("Cancelar"),
                                         [this] { btnCancelar_RecebimentoClick(); });
    btnReimprimir_Etiqueta = bar.button(QStringLiteral("btnReimprimir_Etiqueta"), QStringLiteral("reimprimir_etiqueta"),
                                        QStringLiteral("Reimprimir Etiqueta"), [this] { btnReimprimir_EtiquetaClick(); });
    ToolButton4 = bar.button(QStringLiteral("ToolButton4"), QStringLiteral("fiscal"), QStringLiteral("Imprimir Registro de Entradas"),
                             [this] { ToolButton4Click(); });
    btnCadastro_de_Terceiros = bar.button(QStringLiteral("btnCadastro_de_Terceiros"), QStringLiteral("cliente"),
                                          QStringLiteral("Cadastro de Terceiros"), [this] { btnCadastro_de_TerceirosClick(); });
    btnVencimentos = bar.button(QStringLiteral("btnVencimentos"), QStringLiteral("vencimentos"), QStringLiteral("Títulos do Recebimento"),
                                [this] { btnVencimentosClick(); });
    btnNF_Vinculadas_Frete = bar.button(QStringLiteral("btnNF_Vinculadas_Frete"), QStringLiteral("vinculados"),
                                        QStringLiteral("NF´s Vinculadas Frete"), [this] { btnNF_Vinculadas_FreteClick(); });
    btnCriar_Ativo_Fixo_a_Partir_do_Recebimento =
        bar.button(QStringLiteral("btnCriar_Ativo_Fixo_a_Partir_do_Recebimento"), QStringLiteral("financeiro"),
                   QStringLiteral("Integrar ao Ativo Fixo"), [this] { btnCriar_Ativo_Fixo_a_Partir_do_RecebimentoClick(); });

    // ---- Lookups ----
    Abrir_Tabela(cdsCO_Status_Recebimento, QStringLiteral("SCO"), QStringLiteral("dspCO_Status_Recebimento"),
                 QStringLiteral("Select *  From CO_Status_Recebimento "));
    Abrir_Tabela(cdsPG_Especie, QStringLiteral("Geral"), QStringLiteral("dspPG_Especie"),
                 QStringLiteral("Select ID_Especie, Descricao_Resu_Especie From PG_Especie"));
    // Feeds the nature of operation of a complementary invoice. It offers the company's available
    // entry types that are not for services, with CFOP 352 as the one exception let in.
    Abrir_Tabela(cdsPG_Entrada_Saida, QStringLiteral("Geral"), QStringLiteral("dspPG_Entrada_Saida"),
                 QStringLiteral("Select ID_Entrada_Saida, Descricao_Entrada_Saida, Identificador_CFOP  From PG_Entrada_Saida"
                                "  Where ID_Empresa = %1    and Entrada_Saida_Disponivel = 'S'    and Tipo_Entrada_Saida = 'E'"
                                "    and (NF_de_Servicos = 'N' or Identificador_CFOP = '352')  Order By Descricao_Entrada_Saida")
                     .arg(vx::sqlNumber(frmMain->Empresa_Atual)));
    // These data sets are only tied to their providers here; no select is opened on them in the
    // constructor.
    cdsCA_Entidade.bind(frmMain->Conexao(), QStringLiteral("Geral"), QStringLiteral("dspCA_Entidade"));
    cdsAuxiliar.bind(frmMain->Conexao(), QStringLiteral("SFI"), QStringLiteral("dspFI_Titulo"));
    cdsAuxiliar2.bind(frmMain->Conexao(), QStringLiteral("SCO"), QStringLiteral("dspCO_Recebimento"));
    cdsCO_Parametro.bind(frmMain->Conexao(), QStringLiteral("SCO"), QStringLiteral("dspCO_Parametro"));
    cdsCO_Pedido_Item.bind(frmMain->Conexao(), QStringLiteral("SCO"), QStringLiteral("dspCO_Pedido_Item"));

    // ---- Form page ----
    auto l1 = form.row();
    l1.edit(id, QStringLiteral("dbedtID_Recebimento"));
    dblkpID_Status_Recebimento = l1.lookup(status, cdsCO_Status_Recebimento, QStringLiteral("ID_Status_Recebimento"),
                                           QStringLiteral("Descricao_Status_Recebimento"));
    // The status is shown but not typed: the window reads it to decide what may be done.
    dblkpID_Status_Recebimento->setEnabled(false);
    dblkpID_Especie = l1.lookup(especie, cdsPG_Especie, QStringLiteral("ID_Especie"), QStringLiteral("Descricao_Resu_Especie"));
    edtResp_Inclusao_Alteracao = Caixa_de_Nome(l1.layout(), QStringLiteral("Responsável"), QStringLiteral("edtResp_Inclusao_Alteracao"), 220);
    l1.edit(form.dataSet().fieldByName(QStringLiteral("CFOPS_NF_Receb")), QStringLiteral("dbedtCFOPS_NF_Receb"));
    l1.stretch();

    auto l2 = form.row();
    edtFornecedor = Caixa_de_Nome(l2.layout(), QStringLiteral("Fornecedor"), QStringLiteral("edtFornecedor"), 300);
    btnProcura_Fornecedor = Botao_de_Procura(l2.layout(), QStringLiteral("btnProcura_Fornecedor"), QStringLiteral("Fornecedor"));
    btnBuscar_NF_Recebto_Inicial =
        Botao_de_Procura(l2.layout(), QStringLiteral("btnBuscar_NF_Recebto_Inicial"), QStringLiteral("Notas Fiscais a Receber"));
    dbedtSerie_NF = l2.edit(serie, QStringLiteral("dbedtSerie_NF"));
    dbedtSerie_NF->setCharCase(vx::CharCase::Upper);
    dbedtNumero_NF = l2.edit(numero, QStringLiteral("dbedtNumero_NF"));
    dbedtNumero_NF->setMaxLength(9);
    edtData_Emissao = l2.date(emissao, QStringLiteral("edtData_Emissao"));
    l2.stretch();

    auto l3 = form.row();
    dbdeData_Chegada_NF_Receb = l3.date(chegada);
    edtData_de_Entrada = l3.date(entrada, QStringLiteral("edtData_de_Entrada"));
    edtCondicao_Pagamento = Caixa_de_Nome(l3.layout(), QStringLiteral("Condição Pagamento"), QStringLiteral("edtCondicao_Pagamento"), 200);
    btnProcura_Cond_Pagto = Botao_de_Procura(l3.layout(), QStringLiteral("btnProcura_Cond_Pagto"), QStringLiteral("Condição Pagamento"));
    dbcalcPerc_Despesa_Financeira = l3.calc(despesa);
    edtTroca = Caixa_de_Nome(l3.layout(), QStringLiteral("Troca"), QStringLiteral("edtTroca"), 160);
    lblTroca = vx::captionLabel(edtTroca);
    lblTroca->setObjectName(QStringLiteral("lblTroca"));
    l3.stretch();

    auto l4 = form.row();
    cmbResponsavel_Frete = l4.control(responsavelFrete, QStringLiteral("cmb"), new vx::DBComboBox, QStringLiteral("cmbResponsavel_Frete"));
    // The user sees the texts while the field stores 1 or 2. The value 2, the addressee, makes a
    // carrier compulsory in btnconfirmarClick.
    cmbResponsavel_Frete->setItems({QStringLiteral("Emitente"), QStringLiteral("Destinatário")}, {QStringLiteral("1"), QStringLiteral("2")});
    edtPlaca_Caminhao = Caixa_de_Nome(l4.layout(), QStringLiteral("Placa"), QStringLiteral("edtPlaca_Caminhao"), 90);
    btnProcura_Placa = Botao_de_Procura(l4.layout(), QStringLiteral("btnProcura_Placa"), QStringLiteral("Placa do Caminhão"));
    edtCusto_Frete_NF_Receb = l4.calc(custoFrete, QStringLiteral("edtCusto_Frete_NF_Receb"));
    dbcalcPeso_Total_Receb = l4.calc(peso);
    lblLotes_Localizados = l4.layout().label(QStringLiteral("lblLotes_Localizados"), QStringLiteral("Lotes Localizados"));
    cbLotes_Localizados = l4.layout().add<QComboBox>(QStringLiteral("cbLotes_Localizados"), nullptr, QStringLiteral("Lotes Localizados"));
    // The order matters: Mostrar_Lotes_Localizados selects by position, 0 for not located and 1
    // for located.
    cbLotes_Localizados->addItems({QStringLiteral("Não"), QStringLiteral("Sim")});
    cbLotes_Localizados->setEnabled(false);
    l4.stretch();

    auto l5 = form.row();
    edtPedido_Compra = l5.edit(pedidoCompl, QStringLiteral("edtPedido_Compra"));
    lblPedido_Compra = vx::captionLabel(edtPedido_Compra);
    lblPedido_Compra->setObjectName(QStringLiteral("lblPedido_Compra"));
    btnBuscar_Pedido_Compra_NF_Compl =
        Botao_de_Procura(l5.layout(), QStringLiteral("btnBuscar_Pedido_Compra_NF_Compl"), QStringLiteral("Pedido Complementar"));
    dblkpCFOP_NF_Compl = l5.lookup(entradaCompl, cdsPG_Entrada_Saida, QStringLiteral("ID_Entrada_Saida"),
                                   QStringLiteral("Descricao_Entrada_Saida"), QStringLiteral("dblkpCFOP_NF_Compl"));
    lblNatureza_de_Operacao = vx::captionLabel(dblkpCFOP_NF_Compl);
    lblNatureza_de_Operacao->setObjectName(QStringLiteral("lblNatureza_de_Operacao"));
    edtValor_Merc_Retorno = Caixa_de_Nome(l5.layout(), QStringLiteral("Valor Merc. Retorno"), QStringLiteral("edtValor_Merc_Retorno"), 100);
    btnValor_Merc_Retorno = Botao_de_Procura(l5.layout(), QStringLiteral("btnValor_Merc_Retorno"), QStringLiteral("Valor Merc. Retorno"));
    rxdbcInsumos_Empregados = l5.calc(insumos, QStringLiteral("rxdbcInsumos_Empregados"));
    l5.stretch();

    // ---- Lines, withholdings and the NF-e ----
    auto abas = form.layout().tabs(QStringLiteral("pcRecebimento"));
    pcRecebimento = abas.widget();
    auto produtos = abas.page(QStringLiteral("tbsProdutos"), QStringLiteral("Produtos"));
    gridProdutos = produtos.add<vx::DBGrid>(QStringLiteral("gridProdutos"), new vx::DBGrid(&dsCO_Recebimento_Item),
                                            QStringLiteral("Itens do Recebimento"));
    gridProdutos->setReadOnly(true);
    gridProdutos->setMinimumHeight(120);
    gridProdutos->onDoubleClick = [this] { gridProdutosDblClick(); };
    auto totaisProdutos = produtos.group(QStringLiteral("gbTotais_Produtos"), QStringLiteral("Totais"));
    gbTotais_Produtos = static_cast<QGroupBox *>(totaisProdutos.container());
    {
        vx::FieldForm t(totaisProdutos.row(), Ds_padrao);
        dbcalcValor_Frete_Receb = t.calc(frete);
        dbcalcValor_Seguro_Receb = t.calc(seguro);
        t.calc(zonaFranca);
        // The discount, goods value, tax bases and tax values are shown but not typed, unlike
        // freight, insurance and the free zone value beside them. Atualizar_Totais asks the server
        // for new totals and reads the receipt again.
        t.calc(desconto)->setReadOnly(true);
        t.calc(mercadoria)->setReadOnly(true);
        t.stretch();
        vx::FieldForm u(totaisProdutos.row(), Ds_padrao);
        u.calc(baseICMS)->setReadOnly(true);
        u.calc(icms)->setReadOnly(true);
        u.calc(baseIPI)->setReadOnly(true);
        u.calc(ipi)->setReadOnly(true);
        // This box is not bound to a field. cdsCO_RecebimentoAfterScroll fills it from
        // Valor_Total_NF_Receb, and Regra_Total_NF checks its content and writes it back, so a
        // typed total does not reach the record unchecked.
        edtValor_Total_NF = u.layout().field(QStringLiteral("Valor Total NF"), QStringLiteral("edtValor_Total_NF"), new vx::CalcEdit);
        edtValor_Total_NF->setDisplayFormat(QStringLiteral("#,##0.00"));
        edtValor_Total_NF->setEnabled(false);
        u.stretch();
    }
    auto servicos = abas.page(QStringLiteral("tbsServicos"), QStringLiteral("Serviços"));
    gridServicos = servicos.add<vx::DBGrid>(QStringLiteral("gridServicos"), new vx::DBGrid(&dsCO_Recebimento_Servico),
                                            QStringLiteral("Serviços do Recebimento"));
    gridServicos->setReadOnly(true);
    gridServicos->setMinimumHeight(120);
    gridServicos->onDoubleClick = [this] { gridServicosDblClick(); };
    auto totaisServicos = servicos.group(QStringLiteral("gbTotais_Servicos"), QStringLiteral("Totais dos Serviços"));
    gbTotais_Servicos = static_cast<QGroupBox *>(totaisServicos.container());
    {
        vx::FieldForm t(totaisServicos.row(), Ds_padrao);
        for (vx::Field *f : retidos)
            Retidos.push_back(t.calc(f));
        t.calc(liquido)->setReadOnly(true);
        edtValor_Total_NF_Servico =
            t.layout().field(QStringLiteral("Valor Total NF"), QStringLiteral("edtValor_Total_NF_Servico"), new vx::CalcEdit);
        edtValor_Total_NF_Servico->setDisplayFormat(QStringLiteral("#,##0.00"));
        edtValor_Total_NF_Servico->setReadOnly(true);
        t.stretch();
    }
    auto retencao = abas.page(QStringLiteral("tbsRetencao_Fonte"), QStringLiteral("Retenção na Fonte"));
    tbsRetencao_Fonte = retencao.container();
    {
        // Holds the addresses of the button members, so the loop can create each button and store
        // it in its own member. The order has to be that of kRec_Retencoes, since the same index
        // picks the suffix, the caption and the account field.
        QToolButton **botoes[] = {&btnProcuraID_CContabil_RF_IR, &btnProcuraID_CContabil_RF_ISS, &btnProcuraID_CContabil_RF_INSS,
                                  &btnProcuraID_CContabil_RF_PIS, &btnProcuraID_CContabil_RF_COFINS, &btnProcuraID_CContabil_RF_CSLL};
        for (std::size_t i = 0; i < std::size(kRec_Retencoes); ++i) {
            vx::FieldForm linha(retencao.row(), Ds_padrao);
            auto *conta = linha.edit(contas[i]);
            conta->setReadOnly(true);
            Contas_Retencao.push_back(conta);
            *botoes[i] = Botao_de_Procura(linha.layout(), QStringLiteral("btnProcuraID_CContabil_RF_") + QLatin1String(kRec_Retencoes[i].Sufixo),
                                          QStringLiteral("Conta ") + QLatin1String(kRec_Retencoes[i].Rotulo));
            // The index is captured by value because the loop variable is gone by the time the
            // button is clicked; the handler uses it to know which withholding is meant.
            vx::onClick(*botoes[i], [this, i] { btnProcuraID_CContabil_RFClick(int(i)); });
            auto *descricao = linha.layout().add<QLineEdit>(QStringLiteral("edtDescricao_CContabil_RF_") + QLatin1String(kRec_Retencoes[i].Sufixo),
                                                            nullptr, QStringLiteral("Descrição da Conta"));
            descricao->setReadOnly(true);
            descricao->setFixedWidth(300);
            Descricoes_Contas.push_back(descricao);
            linha.stretch();
        }
    }
    auto nfe = abas.page(QStringLiteral("tbsNota_Fiscal_Eletronica"), QStringLiteral("Nota Fiscal Eletrônica"));
    {
        vx::FieldForm n(nfe, Ds_padrao);
        n.edit(chave);
        n.stretch();
    }

    // ---- Lines ----
    const auto linhas = [](vx::ClientDataSet &cds, const QString &provider) {
        // Both line data sets share this layout. Their selects bring every column of the item
        // table, and setOnlyDeclaredVisible keeps the grids to the ones declared here, while code
        // can still read the rest, as Mostrar_Lotes_Localizados does with Controle_Lote_ID_Lote.
        vx::declareFields(cds, {{"ID_Recebimento", "Recebimento", FT::Integer, 0, vx::Hidden},
                                {"ID_Recebimento_Item", "Item", FT::Integer},
                                {"Lote", "Lote", FT::String, 7},
                                {"Descricao_Item", "Descrição", FT::String, 400},
                                {"ID_Entrada_Saida", "Tipo Entrada", FT::Integer},
                                {"Codigo_Unidade", "Unidade", FT::String},
                                {"Quantidade_Recebida", "Qtde Recebida", FT::BCD},
                                {"Preco_Unitario_Recebido", "Preço Unitário", FT::BCD},
                                {"Valor_Mercadoria_Receb_Item", "Valor Mercadoria", FT::BCD},
                                {"ICMS_Aliquota_Receb_Item", "Alíquota ICMS", FT::BCD},
                                {"ICMS_Valor_Receb_Item", "Valor ICMS", FT::BCD},
                                {"IPI_Valor_Total_Receb_Item", "Valor Total IPI", FT::BCD},
                                {"Valor_Total_Recebido", "Valor Total", FT::BCD}});
        cds.setOnlyDeclaredVisible(true);
        cds.bind(frmMain->Conexao(), QStringLiteral("SCO"), provider);
    };
    linhas(cdsCO_Recebimento_Item, QStringLiteral("dspCO_Recebimento_Item"));
    linhas(cdsCO_Recebimento_Servico, QStringLiteral("dspCO_Recebimento_Servico"));
    dsCO_Recebimento_Item.setDataSet(&cdsCO_Recebimento_Item);
    dsCO_Recebimento_Servico.setDataSet(&cdsCO_Recebimento_Servico);

    // ---- Searches and exits ----
    const std::initializer_list<std::pair<QToolButton *, void (TfrmCO_Recebimento::*)()>> buscas = {
        {btnProcura_Fornecedor, &TfrmCO_Recebimento::btnProcura_FornecedorClick},
        {btnBuscar_NF_Recebto_Inicial, &TfrmCO_Recebimento::btnBuscar_NF_Recebto_InicialClick},
        {btnProcura_Cond_Pagto, &TfrmCO_Recebimento::btnProcura_Cond_PagtoClick},
        {btnBuscar_Pedido_Compra_NF_Compl, &TfrmCO_Recebimento::btnBuscar_Pedido_Compra_NF_ComplClick},
        {btnValor_Merc_Retorno, &TfrmCO_Recebimento::btnValor_Merc_RetornoClick},
        {btnProcura_Placa, &TfrmCO_Recebimento::btnProcura_PlacaClick}};
    // The method pointer is copied into the lambda because the loop's reference does not outlive
    // the constructor, while the click comes much later.
    for (const auto &[botao, acao] : buscas)
        vx::onClick(botao, [this, acao = acao] { (this->*acao)(); });
    // Series, date and number all lead to the same duplicate check, since the user may fill them
    // in any order and the check needs them together.
    vx::onFocusOut(dbedtSerie_NF, [this] { dbedtSerie_NFExit(); });
    vx::onFocusOut(edtData_Emissao, [this] { edtData_EmissaoExit(); });
    vx::onFocusOut(dbedtNumero_NF, [this] { dbedtNumero_NFExit(); });
    vx::onFocusOut(edtPedido_Compra, [this] { edtPedido_CompraExit(); });

    // ---- Creation ----
    ID_Empresa_51 = Retornar_ID_Empresa_51(frmMain->Empresa_Atual);
    // The rights are asked for once and kept as flags for the handlers. Permite_Inc_Alt_Excl is
    // the basic right to insert, edit and delete; the others widen what may be done to a receipt
    // in status 2.
    Permite_Cancelar_Recebimento = frmMain->Verificar_Comportamento_Entidade(vx::domain::Comportamento::Cancelar_Recebimentos, false);
    Permite_Alterar_Contas_de_Retencao_em_Recebimento_Ativo = frmMain->Verificar_Comportamento_Entidade(kRec_Contas_Retencao, false);
    Permite_Inc_Alt_Excl = frmMain->Verificar_Comportamento_Entidade(vx::domain::Comportamento::Recebimentos, false);
    Permite_Alterar_Custo_Frete = frmMain->Verificar_Comportamento_Entidade(kRec_Custo_Frete, false);
    Permite_Alterar_Data_Entrada = frmMain->Verificar_Comportamento_Entidade(kRec_Data_Entrada, false);
    Permite_Alterar_Custo_Frete_Limitado = frmMain->Verificar_Comportamento_Entidade(kRec_Custo_Frete_Limitado, false);
    cdsCO_Recebimento.afterInsert = [this](vx::ClientDataSet &) { cdsCO_RecebimentoAfterInsert(); };
    // Rolando_ keeps the handler from entering itself again when its own work moves the data set.
    // Code that needs a refresh calls cdsCO_RecebimentoAfterScroll directly and is not held back
    // by this test.
    cdsCO_Recebimento.afterScroll = [this](vx::ClientDataSet &) {
        if (!Rolando_)
            cdsCO_RecebimentoAfterScroll();
    };
    Atalhos_Somente_Habilitados = true;
    // The header starts locked; btnIncluirClick and btnAlterarClick open it, and a completed
    // confirmation or a cancelled edit locks it again.
    Travar_Cabecalho();
    Habilitar_Contas(false);
    Abrir_Cadastro(QStringLiteral("SCO"), QStringLiteral("dspCO_Recebimento"), Sentenca_Base());
    // Called explicitly because the user may have no receipt in status 1: an empty result still
    // has to clear the boxes and set the buttons.
    cdsCO_RecebimentoAfterScroll();
}

// Each user starts on the receipts he is entering, of the company and its partner.
QString TfrmCO_Recebimento::Sentenca_Base() const
{
    // The order by receipt number keeps the newest entry last. FormShow replaces this select when
    // the caller asked for a particular receipt.
    return QStringLiteral("Select *  From CO_Recebimento  Where ID_Empresa in (%1, %2)    and ID_Resp_Modificacao_Receb = %3"
                          "    and ID_Status_Recebimento = 1  Order By ID_Recebimento")
        .arg(vx::sqlNumber(frmMain->Empresa_Atual), vx::sqlNumber(ID_Empresa_51), vx::sqlNumber(frmMain->Entidade_Atual));
}

// Reads an integer column of the current record, edits not yet saved included. A closed or empty
// data set and a null column all give 0, which is why the callers test for a value above 0 to
// learn whether a link such as the order or the carrier is set.
int TfrmCO_Recebimento::Campo(const char *Coluna) const
{
    if (!cdsCO_Recebimento.active() || cdsCO_Recebimento.isEmpty())
        return 0;
    const vx::Field *f = cdsCO_Recebimento.fieldByName(QString::fromLatin1(Coluna));
    return f->isNull() ? 0 : int(f->asInteger());
}

// ---- Handlers ----

void TfrmCO_Recebimento::FormShow()
{
    // The caller may ask for one receipt in two ways. Supplier plus invoice number, with the
    // series, takes precedence over the receipt number; with neither, the select opened by the
    // constructor stays. The properties are taken before the base class runs, and the special
    // select is opened after it so that it is the one left on screen.
    vx::takeProperty(this, "ID_Numero_AR_a_Retornar", ID_Numero_AR_a_Retornar);
    vx::takeProperty(this, "Serie_Nota_Fiscal_Receb", Serie_Nota_Fiscal_Receb);
    vx::takeProperty(this, "Nota_Fiscal_Receb", Nota_Fiscal_Receb);
    vx::takeProperty(this, "ID_Terceiro_Receb", ID_Terceiro_Receb);
    TfrmPadraoCadastro::FormShow();
    QString sentenca;
    if (Nota_Fiscal_Receb > 0 && ID_Terceiro_Receb > 0)
        sentenca = QStringLiteral("Select *  From CO_Recebimento  Where ID_Empresa = %1    and IsNull(RTrim(Serie_Nota_Fiscal_Receb), '') = %2"
                                  "    and Nota_Fiscal_Receb = %3    and ID_Terceiro = %4")
                       .arg(vx::sqlNumber(frmMain->Empresa_Atual), vx::sqlText(Serie_Nota_Fiscal_Receb.trimmed()),
                            vx::sqlNumber(Nota_Fiscal_Receb), vx::sqlNumber(ID_Terceiro_Receb));
    else if (ID_Numero_AR_a_Retornar > 0)
        sentenca = QStringLiteral("Select *  From CO_Recebimento  Where ID_Recebimento = ") + vx::sqlNumber(ID_Numero_AR_a_Retornar);
    if (!sentenca.isEmpty()) {
        // Both selects are replaced. Inserting and deleting reopen Sentenca_SQL_Padrao, so the
        // window then comes back to the requested receipt and not to the user's general list.
        Sentenca_SQL_Padrao = sentenca;
        Sentenca_SQL_Atual = sentenca;
        Abrir_Sentenca(sentenca);
    }
    vx::moveNearTop(this, 5);
}

// Opening a select: an empty result still refreshes what the window shows.
void TfrmCO_Recebimento::Abrir_Sentenca(const QString &Sentenca)
{
    if (Sentenca.trimmed().isEmpty())
        return;
    Reabrir_Tabela(cdsCO_Recebimento, Sentenca);
    if (cdsCO_Recebimento.isEmpty())
        cdsCO_RecebimentoAfterScroll();
}

void TfrmCO_Recebimento::cdsCO_RecebimentoAfterInsert()
{
    vx::ClientDataSet &r = cdsCO_Recebimento;
    r.fieldByName(QStringLiteral("ID_Empresa"))->setAsInteger(frmMain->Empresa_Atual);
    r.fieldByName(QStringLiteral("ID_Status_Recebimento"))->setAsInteger(1);
    r.fieldByName(QStringLiteral("ID_Resp_Modificacao_Receb"))->setAsInteger(frmMain->Entidade_Atual);
    // One moment is taken for all four dates, so the entry date and the original entry date start
    // equal. The original is the later limit: btnconfirmarClick refuses an entry date moved beyond
    // it.
    const QDateTime agora = Agora_em_Segundos();
    for (const char *c : {"Data_Entrada_NF_Receb", "Data_Entrada_NF_Receb_Original", "Data_Chegada_NF_Receb", "Data_Modificacao_Receb"})
        r.fieldByName(QString::fromLatin1(c))->setAsDateTime(agora);
    edtResp_Inclusao_Alteracao->setText(frmMain->Nome_Entidade_Atual);
}

int TfrmCO_Recebimento::Entrada_CFOP(const char *CFOP) const
{
    // Entry types are numbered per company, so the code compares with the id found for a CFOP and
    // not with a fixed number. The letter E restricts the search to entries.
    return Retornar_ID_Entrada_Saida_CFOP(QString::fromLatin1(CFOP), QStringLiteral("E"), frmMain->Empresa_Atual);
}

bool TfrmCO_Recebimento::Possui_Itens(bool Servicos) const
{
    const vx::ClientDataSet &c = Servicos ? cdsCO_Recebimento_Servico : cdsCO_Recebimento_Item;
    return c.active() && !c.isEmpty();
}

// Lines of the processing-return entry types (CFOP 124 or 125).
bool TfrmCO_Recebimento::Possui_Itens_Retorno_Industrializacao()
{
    // Counts the stored lines instead of looking at the grid, so it finds a processing return
    // anywhere in the receipt and not just on the current line. A receipt without a number yet
    // gives false with no query.
    const int recebimento = Campo("ID_Recebimento");
    if (recebimento <= 0)
        return false;
    return recInteiro(Select_Generico_Valor_SCO(QStringLiteral("Select Count(*)  From CO_Recebimento_Item  Where ID_Recebimento = %1"
                                                               "    and ID_Entrada_Saida in (%2, %3)")
                                                    .arg(vx::sqlNumber(recebimento), vx::sqlNumber(Entrada_CFOP("124")),
                                                         vx::sqlNumber(Entrada_CFOP("125")))))
           > 0;
}

void TfrmCO_Recebimento::Abrir_Itens()
{
    const QString recebimento = vx::sqlNumber(Campo("ID_Recebimento"));
    const QString empresa = vx::sqlNumber(frmMain->Empresa_Atual);
    // The description comes from the stock lot if the line has one, else from the product, else
    // from the text typed on the line. The lot is shown as series plus six digits: series A and
    // number 123 give A000123. The join with the entry type keeps only lines not marked as
    // services.
    Reabrir_Tabela(cdsCO_Recebimento_Item,
                   QStringLiteral("Select I.*,  Case When I.Controle_Lote_ID_Lote Is Not Null Then (Select L.Descricao_Lote From CE_Lote L"
                                  "  Where L.ID_Empresa = %2 and L.Serie_Lote = I.Controle_Lote_Serie_Lote and L.ID_Lote = I.Controle_Lote_ID_Lote)"
                                  "  When I.ID_Produto Is Not Null Then (Select P.Descricao_Produto From CE_Produto P Where P.ID_Produto = I.ID_Produto)"
                                  "  Else I.Descricao_Compl_Item End as Descricao_Item,"
                                  "  RTrim(IsNull(I.Controle_Lote_Serie_Lote, '')) + Right('000000' + Convert(varchar, I.Controle_Lote_ID_Lote), 6) as Lote"
                                  "  From CO_Recebimento_Item I, PG_Entrada_Saida E  Where I.ID_Recebimento = %1"
                                  "    and E.ID_Empresa = %2 and E.ID_Entrada_Saida = I.ID_Entrada_Saida and E.NF_de_Servicos = 'N'"
                                  "  Order By I.ID_Recebimento_Item")
                       .arg(recebimento, empresa));
    // The counterpart for lines marked as services. Lote is selected as empty text because both
    // data sets declare that column.
    Reabrir_Tabela(cdsCO_Recebimento_Servico,
                   QStringLiteral("Select I.*,  IsNull((Select P.Descricao_Produto From CE_Produto P Where P.ID_Produto = I.ID_Produto),"
                                  " I.Descricao_Compl_Item) as Descricao_Item,  '' as Lote"
                                  "  From CO_Recebimento_Item I, PG_Entrada_Saida E  Where I.ID_Recebimento = %1"
                                  "    and E.ID_Empresa = %2 and E.ID_Entrada_Saida = I.ID_Entrada_Saida and E.NF_de_Servicos = 'S'"
                                  "  Order By I.ID_Recebimento_Item")
                       .arg(recebimento, empresa));
}

void TfrmCO_Recebimento::Limpar_Descricoes()
{
    for (QLineEdit *e : {edtFornecedor, edtResp_Inclusao_Alteracao, edtCondicao_Pagamento, edtTroca})
        e->clear();
}

void TfrmCO_Recebimento::Carregar_Descricoes()
{
    // Fetches four names in one trip. The outer select has no table, so it gives one row even when
    // a key is 0 or unknown, and the name that was not found simply comes back blank. The order of
    // the subselects must match the order of caixas below.
    const Vetor_Dinamico_Padrao d = Select_Generico_Linha_SCO(
        QStringLiteral("Select (Select T.Razao_Social From PG_Terceiro T Where T.ID_Terceiro = %1),"
                       "  (Select E.Descricao_Entidade From CA_Entidade E Where E.ID_Entidade = %2),"
                       "  (Select C.Descricao_Resu_Cond_Pagto From PG_Condicao_Pagamento C Where C.ID_Condicao_Pagamento = %3),"
                       "  (Select X.Descricao_Resu_Troca From PG_Troca X Where X.ID_Troca = %4)")
            .arg(vx::sqlNumber(Campo("ID_Terceiro")), vx::sqlNumber(Campo("ID_Resp_Modificacao_Receb")),
                 vx::sqlNumber(Campo("ID_Condicao_Pagamento")), vx::sqlNumber(Campo("ID_Troca"))));
    QLineEdit *const caixas[] = {edtFornecedor, edtResp_Inclusao_Alteracao, edtCondicao_Pagamento, edtTroca};
    // A row shorter than expected blanks the remaining boxes instead of leaving the previous
    // receipt's names in them.
    for (std::size_t i = 0; i < std::size(caixas); ++i)
        caixas[i]->setText(qsizetype(i) < d.size() ? d[i].trimmed() : QString());
    const bool troca = Campo("ID_Troca") > 0;
    edtTroca->setVisible(troca);
    lblTroca->setVisible(troca);
    // The plate is reached through the gate entry, so a receipt without one shows a blank and
    // costs no query.
    edtPlaca_Caminhao->setText(
        Campo("ID_PT_Entrada_Saida") > 0
            ? Select_Generico_Valor_SCO(QStringLiteral("Select C.Placa  From PT_Entrada_Saida P, PG_Caminhao C  Where P.ID_PT_Entrada_Saida = %1"
                                                       "    and C.ID_Caminhao = P.ID_Caminhao")
                                            .arg(vx::sqlNumber(Campo("ID_PT_Entrada_Saida"))))
                  .trimmed()
            : QString());
}

// The lots-located indicator: shown in status 1 where the production parameters lock unlocated lots.
void TfrmCO_Recebimento::Mostrar_Lotes_Localizados()
{
    bool visivel = false;
    if (Status() == 1 && cdsCO_Recebimento_Item.active()) {
        bool comLote = false;
        // The loop looks for one line with a lot and stops at it. Reading by row index leaves the
        // grid's current line where it is, which moving the data set would not.
        for (int i = 0; i < cdsCO_Recebimento_Item.recordCount() && !comLote; ++i)
            comLote = !cdsCO_Recebimento_Item.valueAt(i, cdsCO_Recebimento_Item.fieldByName(QStringLiteral("Controle_Lote_ID_Lote"))).isNull();
        // The parameter is queried only if a lot was found, sparing a trip to the server for
        // receipts without lots.
        visivel = comLote
                  && Select_Generico_Valor_SPR(QStringLiteral("Select Travar_Proc_Lote_Nao_Localizado  From PR_Parametro  Where ID_Empresa = ")
                                               + vx::sqlNumber(frmMain->Empresa_Atual))
                             .trimmed()
                         == QLatin1String("S");
    }
    lblLotes_Localizados->setVisible(visivel);
    cbLotes_Localizados->setVisible(visivel);
    if (!visivel)
        return;
    // Counts the lot balances of this receipt that have no location yet. Products of subgroup 7
    // are left out, and so is the whole receipt once it has an invoice request. No such balance
    // gives Sim and one or more gives Não, so a receipt with nothing to count also reads Sim.
    const int nao_localizados = recInteiro(Select_Generico_Valor_SCO(
        QStringLiteral("Select Count(*)  From CO_Recebimento_Item I, CO_Recebimento R, PR_Parametro P, CE_Lote_Saldo S, CE_Lote L, CE_Produto D,"
                       " CE_Tipo_Produto T  Where I.ID_Recebimento = %1 and R.ID_Recebimento = I.ID_Recebimento"
                       "    and R.ID_Solicitacao_NF_Gerada Is Null and P.ID_Empresa = I.ID_Empresa and P.Travar_Proc_Lote_Nao_Localizado = 'S'"
                       "    and S.ID_Empresa = I.ID_Empresa and S.Serie_Lote = I.Controle_Lote_Serie_Lote and S.ID_Lote = I.Controle_Lote_ID_Lote"
                       "    and S.ID_Almoxarifado = I.Controle_Lote_ID_Almox and S.ID_Localizacao Is Null"
                       "    and L.ID_Empresa = S.ID_Empresa and L.Serie_Lote = S.Serie_Lote and L.ID_Lote = S.ID_Lote"
                       "    and D.ID_Produto = L.ID_Produto and T.ID_Tipo_Produto = D.ID_Tipo_Produto and IsNull(T.ID_SubGrupo_Produto, 0) <> 7")
            .arg(vx::sqlNumber(Campo("ID_Recebimento")))));
    cbLotes_Localizados->setCurrentIndex(nao_localizados == 0 ? 1 : 0);
}

// Brings the whole window in line with the current record: totals, lines, names, then which
// buttons and boxes are open. It runs on scrolling and is also called after insert, edit, confirm,
// cancel and line changes, so it must give the right state from any starting point. A rule that
// depends on status, permission or edit state belongs here, otherwise the next refresh may undo
// it.
void TfrmCO_Recebimento::cdsCO_RecebimentoAfterScroll()
{
    Rolando_ = true;
    const int status = Status();
    const bool editando = Editando();
    const vx::Field *total = cdsCO_Recebimento.active() ? cdsCO_Recebimento.fieldByName(QStringLiteral("Valor_Total_NF_Receb")) : nullptr;
    // A missing total stays apart from a zero one: with no record or a null column both boxes
    // receive no value instead of 0.
    const std::optional<vx::Decimal> valor = total && !total->isNull() && !cdsCO_Recebimento.isEmpty() ? std::optional(total->asDecimal())
                                                                                                      : std::nullopt;
    edtValor_Total_NF->setValue(valor);
    edtValor_Total_NF_Servico->setValue(valor);
    // The lines are loaded before the rules below, several of which ask Possui_Itens or read the
    // current product line.
    Abrir_Itens();
    // Lines of CFOP 000 or 933 make it a service invoice.
    const int recebimento = Campo("ID_Recebimento");
    const bool servicos = recebimento > 0
                          && recInteiro(Select_Generico_Valor_SCO(QStringLiteral("Select Count(*)  From CO_Recebimento_Item  Where ID_Recebimento = %1"
                                                                                 "    and ID_Entrada_Saida in (%2, %3)")
                                                                      .arg(vx::sqlNumber(recebimento), vx::sqlNumber(Entrada_CFOP("000")),
                                                                           vx::sqlNumber(Entrada_CFOP("933")))))
                                 > 0;
    // Only one of the two totals groups is visible. A receipt not yet stored has no number to
    // count by and shows the product totals.
    gbTotais_Produtos->setVisible(!servicos);
    gbTotais_Servicos->setVisible(servicos);
    // During an insert or edit the names stay as the search buttons left them. Clearing first also
    // covers an empty result, where no names are loaded afterwards.
    if (!editando) {
        Limpar_Descricoes();
        if (recebimento > 0)
            Carregar_Descricoes();
    }
    edtValor_Merc_Retorno->setText(vx::formatFloat(QStringLiteral("#####0.00"), Valor_Mercadoria_Retorno()));
    const bool algum = Permite_Alterar_Custo_Frete || Permite_Alterar_Contas_de_Retencao_em_Recebimento_Ativo || Permite_Alterar_Data_Entrada
                       || Permite_Alterar_Custo_Frete_Limitado;
    // Outside an edit, the button opens for a receipt in status 1, or in any status if the user
    // holds one of the four special rights. btnAlterarClick then makes the finer check and turns
    // away statuses other than 1 and 2.
    if (!editando)
        btnAlterar->setEnabled(recebimento > 0 && (status == 1 || algum));
    // In status 2 the entry date opens only with its own permission, and only while the record is
    // being edited.
    edtData_de_Entrada->setEnabled(editando && status == 2 && Permite_Alterar_Data_Entrada);
    // Either freight right opens the freight cost box in status 2. The group of product totals is
    // then closed, so freight cost can be corrected without touching the amounts there.
    const bool custo = editando && status == 2 && (Permite_Alterar_Custo_Frete || Permite_Alterar_Custo_Frete_Limitado);
    edtCusto_Frete_NF_Receb->setEnabled(custo);
    if (custo)
        gbTotais_Produtos->setEnabled(false);
    const bool hoje = cdsCO_Recebimento.active() && !cdsCO_Recebimento.isEmpty()
                      && cdsCO_Recebimento.fieldByName(QStringLiteral("Data_Entrada_NF_Receb"))->asDateTime().date() == Agora_em_Segundos().date();
    // For a receipt in status 2 there are two ways to see this button. The cancellation right
    // shows it at any time; the basic editing right shows it only on the day of entry. A receipt
    // entered yesterday therefore offers no cancellation to a user with just the basic right.
    btnCancelar_Recebimento->setVisible(!editando && status == 2 && (Permite_Cancelar_Recebimento || (Permite_Inc_Alt_Excl && hoje)));
    // Finalising requires status 1 and at least one line, whether product or service.
    btnFinalizar->setVisible(status == 1 && (Possui_Itens(false) || Possui_Itens(true)));
    const int entrada = cdsCO_Recebimento_Item.active() && !cdsCO_Recebimento_Item.isEmpty()
                            ? int(cdsCO_Recebimento_Item.fieldByName(QStringLiteral("ID_Entrada_Saida"))->asInteger())
                            : 0;
    // Follows the current product line, while btnValor_Merc_RetornoClick checks all stored lines
    // again before opening the window.
    btnValor_Merc_Retorno->setEnabled(Possui_Itens(false) && entrada > 0 && (entrada == Entrada_CFOP("124") || entrada == Entrada_CFOP("125")));
    btnReimprimir_Etiqueta->setEnabled(status == 1 || status == 2);
    const int especie = Campo("ID_Especie");
    btnNF_Vinculadas_Frete->setEnabled(especie == 4 || especie == 57);
    Mostrar_Lotes_Localizados();
    // The accounts' names and the withholding tab.
    bool retido = false;
    // Looks up the name of each withholding account in the current company's chart and, on the
    // same pass, notes whether any total is above zero. One positive total is enough to open the
    // withholding page.
    for (std::size_t i = 0; i < std::size(kRec_Retencoes); ++i) {
        const vx::Field *conta = cdsCO_Recebimento.fieldByName(QString::fromLatin1(kRec_Retencoes[i].Conta));
        const QString codigo = cdsCO_Recebimento.isEmpty() ? QString() : conta->asString().trimmed();
        Descricoes_Contas[i]->setText(
            codigo.isEmpty() ? QString()
                             : Select_Generico_Valor_SCT(QStringLiteral("Select Descricao_Conta_Contabil  From CT_Plano_Conta  Where ID_Empresa = %1"
                                                                        "    and ID_Conta_Contabil = %2")
                                                             .arg(vx::sqlNumber(frmMain->Empresa_Atual), vx::sqlText(codigo)))
                                   .trimmed());
        if (!cdsCO_Recebimento.isEmpty())
            retido = retido || recDecimal(cdsCO_Recebimento.fieldByName(QString::fromLatin1(kRec_Retencoes[i].Total))) > vx::Decimal();
    }
    tbsRetencao_Fonte->setEnabled(retido);
    const bool complementar = Campo("ID_Pedido_Compra_NF_Compl") > 0;
    lblNatureza_de_Operacao->setVisible(complementar);
    dblkpCFOP_NF_Compl->setVisible(complementar);
    // The requirement moves with the record: the nature of operation must be filled in for a
    // receipt tied to a complementary order, and must not block the saving of any other.
    cdsCO_Recebimento.fieldByName(QStringLiteral("ID_Entrada_Saida_NF_Compl"))->setRequired(complementar);
    Rolando_ = false;
}

// Starts a new receipt. The base class does the insert and the state test tells whether it took
// place; only then are the flag, the header and the accounts opened. Solicitacao_Incluir has to be
// set before Destravar_Cabecalho, which opens the supplier and invoice controls according to it.
void TfrmCO_Recebimento::btnIncluirClick()
{
    if (!Permite_Inc_Alt_Excl) {
        vx::information(kRec_Sem_Permissao);
        return;
    }
    Limpar_Descricoes();
    TfrmPadraoCadastro::btnIncluirClick();
    if (cdsCO_Recebimento.state() != vx::DataSetState::Insert)
        return;
    ID_Terceiro = 0;
    Solicitacao_Incluir = true;
    Destravar_Cabecalho();
    Habilitar_Contas(true);
    cdsCO_RecebimentoAfterScroll();
    btnProcura_Fornecedor->setFocus();
}

// The header's controls an insert or edit opens.
void TfrmCO_Recebimento::Destravar_Cabecalho()
{
    // These controls open for inserting and editing alike. What follows depends on the two request
    // flags, so the caller must set the right one first.
    for (QWidget *w : std::initializer_list<QWidget *>{dblkpID_Especie, btnProcura_Cond_Pagto, cmbResponsavel_Frete, btnBuscar_Pedido_Compra_NF_Compl})
        w->setEnabled(true);
    const bool complementar = Campo("ID_Pedido_Compra_NF_Compl") > 0;
    // The total weight may be typed only on a receipt with product lines, and not on a
    // complementary one.
    dbcalcPeso_Total_Receb->setEnabled(Possui_Itens(false) && !complementar);
    // The series, number and issue date identify the invoice: they stay closed when an existing
    // receipt is edited and open when one is being entered, together with the search for the
    // supplier.
    if (Solicitacao_Alterar) {
        for (QWidget *w : std::initializer_list<QWidget *>{dbedtSerie_NF, dbedtNumero_NF, edtData_Emissao})
            w->setEnabled(false);
    } else if (Solicitacao_Incluir) {
        for (QWidget *w : std::initializer_list<QWidget *>{btnProcura_Fornecedor, btnBuscar_NF_Recebto_Inicial, dbedtSerie_NF, dbedtNumero_NF,
                                                             edtData_Emissao})
            w->setEnabled(true);
        lblPedido_Compra->setVisible(true);
        edtPedido_Compra->setVisible(true);
    }
    // The value of inputs used has a place only on receipts with processing return lines.
    rxdbcInsumos_Empregados->setEnabled(Possui_Itens_Retorno_Industrializacao());
}

void TfrmCO_Recebimento::Travar_Cabecalho()
{
    // The resting state of the header, used at creation, after a confirmation and after a
    // cancellation.
    for (QWidget *w : std::initializer_list<QWidget *>{dblkpID_Especie, btnProcura_Fornecedor, btnBuscar_NF_Recebto_Inicial, btnProcura_Cond_Pagto,
                                                         cmbResponsavel_Frete, dbedtSerie_NF, dbedtNumero_NF, edtData_Emissao,
                                                         btnBuscar_Pedido_Compra_NF_Compl, rxdbcInsumos_Empregados, dbcalcPeso_Total_Receb})
        w->setEnabled(false);
    // This second group is opened, not locked. Editing a receipt in status 2 closes these boxes
    // and the withheld totals, and without this step they would still be closed for the next
    // receipt.
    for (QWidget *w : std::initializer_list<QWidget *>{dbdeData_Chegada_NF_Receb, dbcalcValor_Frete_Receb, dbcalcValor_Seguro_Receb,
                                                         dbcalcPerc_Despesa_Financeira})
        w->setEnabled(true);
    for (vx::DBCalcEdit *e : Retidos)
        e->setEnabled(true);
}

void TfrmCO_Recebimento::Habilitar_Contas(bool Sim)
{
    for (QToolButton *b : {btnProcuraID_CContabil_RF_IR, btnProcuraID_CContabil_RF_ISS, btnProcuraID_CContabil_RF_INSS,
                           btnProcuraID_CContabil_RF_PIS, btnProcuraID_CContabil_RF_COFINS, btnProcuraID_CContabil_RF_CSLL})
        b->setEnabled(Sim);
}

// Freight, insurance, expense, ICMS, IPI and the six withheld totals, at 2 decimals.
QString TfrmCO_Recebimento::Valores_Atuais() const
{
    // Joins the amounts into one text that serves as a fingerprint: freight 10 and insurance 5.5
    // start it as 10.00|5.50. btnAlterarClick keeps the text from before the edit, and
    // btnconfirmarClick compares it with the new one to see whether the totals need recalculating.
    // Fixed decimals keep 5.5 and 5.50 from looking different, and a null reads as 0.00.
    QStringList v;
    for (const char *c : {"Valor_Frete_Receb", "Valor_Seguro_Receb", "Perc_Despesa_Financeira", "ICMS_Valor_Total_Receb", "IPI_Valor_Total_Receb"})
        v << recDecimal(cdsCO_Recebimento.fieldByName(QString::fromLatin1(c))).round(2).toString(2);
    for (const TRetencao &r : kRec_Retencoes)
        v << recDecimal(cdsCO_Recebimento.fieldByName(QString::fromLatin1(r.Total))).round(2).toString(2);
    return v.join(QLatin1Char('|'));
}

// Opens the current receipt for editing in one of two ways. In status 1 the header is opened
// broadly; in status 2 just the date, the freight cost and the accounts are, each under its own
// permission. Other statuses are refused with a message. The base class starts the edit, and if
// the data set is not in edit state afterwards nothing more is opened.
void TfrmCO_Recebimento::btnAlterarClick()
{
    if (!Permite_Inc_Alt_Excl) {
        vx::information(kRec_Sem_Permissao);
        return;
    }
    if (cdsCO_Recebimento.isEmpty())
        return;
    const int status = Status();
    vx::ClientDataSet &r = cdsCO_Recebimento;
    // Records who changed the receipt and when. It writes to fields, so it is called only after
    // the data set has entered edit state.
    const auto carimbar = [&] {
        r.fieldByName(QStringLiteral("ID_Resp_Modificacao_Receb"))->setAsInteger(frmMain->Entidade_Atual);
        r.fieldByName(QStringLiteral("Data_Modificacao_Receb"))->setAsDateTime(Agora_em_Segundos());
    };
    if (status == 1) {
        TfrmPadraoCadastro::btnAlterarClick();
        if (r.state() != vx::DataSetState::Edit)
            return;
        Solicitacao_Alterar = true;
        // Taken before the user can type, so that it holds the values the receipt had when the
        // edit began.
        Valores_Antes_Alteracao = Valores_Atuais();
        Destravar_Cabecalho();
        // Destravar_Cabecalho has just enabled this button; it is closed again because the
        // complementary order may be searched for only while inserting.
        btnBuscar_Pedido_Compra_NF_Compl->setEnabled(false);
        Habilitar_Contas(true);
        carimbar();
        cdsCO_RecebimentoAfterScroll();
        if (Possui_Itens(false))
            for (QWidget *w : std::initializer_list<QWidget *>{edtData_Emissao, dbedtSerie_NF, dbedtNumero_NF})
                w->setEnabled(false);
        return;
    }
    if ((!Permite_Alterar_Custo_Frete && !Permite_Alterar_Data_Entrada && !Permite_Alterar_Custo_Frete_Limitado
         && !Permite_Alterar_Contas_de_Retencao_em_Recebimento_Ativo)
        || status != 2) {
        vx::information(QStringLiteral("Recebimento em status que impede sua edição!"));
        return;
    }
    if (Permite_Alterar_Data_Entrada) {
        // Checks the accounting month of the date now on the receipt, before the edit starts. For
        // a user with the entry date right, a closed month stops the edit as a whole, freight and
        // accounts included.
        const QDate entrada = r.fieldByName(QStringLiteral("Data_Entrada_NF_Receb"))->asDateTime().date();
        if (!Verificar_Mes_Contabil_Disponivel(entrada.year(), entrada.month())) {
            vx::information(QStringLiteral("Não é possível efetuar a alteração de Data de Entrada deste recebimento, pois o Ano/Mês Contábil não esta "
                                           "disponível!"));
            return;
        }
    }
    TfrmPadraoCadastro::btnAlterarClick();
    if (r.state() != vx::DataSetState::Edit)
        return;
    Solicitacao_Alterar = true;
    carimbar();
    // The arrival date, freight, insurance, expense and withheld totals are closed in status 2.
    // cdsCO_RecebimentoAfterScroll, called below, opens the entry date and the freight cost for
    // those who hold the rights.
    for (QWidget *w : std::initializer_list<QWidget *>{dbdeData_Chegada_NF_Receb, dbcalcValor_Frete_Receb, dbcalcValor_Seguro_Receb,
                                                         dbcalcPerc_Despesa_Financeira})
        w->setEnabled(false);
    for (vx::DBCalcEdit *e : Retidos)
        e->setEnabled(false);
    Habilitar_Contas(Permite_Alterar_Contas_de_Retencao_em_Recebimento_Ativo);
    cdsCO_RecebimentoAfterScroll();
}

// The purchase order of the first stock lot received with this supplier invoice: its type,
// exchange, payment condition and financial expense (empty when there is none).
void TfrmCO_Recebimento::Dados_do_Pedido_do_Lote(QString &Tipo, QString &Troca, QString &Condicao, QString &Despesa)
{
    // Lots carry the invoice they came with, so the lookup goes by issue date, series, number and
    // supplier, and from the lot to its order. Several lots may match; sorting by series and
    // number makes the result the same each time. The header must already hold these four values.
    const vx::Field *emissao = cdsCO_Recebimento.fieldByName(QStringLiteral("Data_Emissao_NF_Receb"));
    const vx::Field *serie = cdsCO_Recebimento.fieldByName(QStringLiteral("Serie_Nota_Fiscal_Receb"));
    const Vetor_Dinamico_Padrao p = Select_Generico_Linha_SCO(
        QStringLiteral("Select Top 1 P.ID_CO_Tipo_Pedido, P.ID_Troca, P.ID_Condicao_Pagamento, P.Perc_Despesa_Financeira"
                       "  From CE_Lote L, CO_Pedido P  Where L.Data_Emissao_NF_Recebimento = %1    and IsNull(RTrim(L.Serie_NF_Recebimento), '') = %2"
                       "    and L.Nota_Fiscal_Recebimento = %3    and L.ID_Fornecedor = %4    and P.ID_Pedido_Compra = L.ID_Pedido_Compra"
                       "  Order By L.Serie_Lote, L.ID_Lote")
            .arg(vx::sqlDate(emissao->asDateTime().date()), vx::sqlText(serie->asString().trimmed()), vx::sqlNumber(Campo("Nota_Fiscal_Receb")),
                 vx::sqlNumber(Campo("ID_Terceiro"))));
    // Without a matching lot the row is empty and all four texts come back blank; callers turn
    // them into numbers and act only on those above zero.
    Tipo = p.size() > 0 ? p[0].trimmed() : QString();
    Troca = p.size() > 1 ? p[1].trimmed() : QString();
    Condicao = p.size() > 2 ? p[2].trimmed() : QString();
    Despesa = p.size() > 3 ? p[3].trimmed() : QString();
}

vx::Decimal TfrmCO_Recebimento::Valor_Mercadoria_Retorno() const
{
    // The sum over no rows is null and arrives as text that is not a number, which becomes 0.
    return vx::Decimal::tryParse(Select_Generico_Valor_SCO(QStringLiteral("Select Sum(Valor_Mercadoria_Retorno)  From CO_Recebimento_Retorno  Where ID_Recebimento = ")
                                                           + vx::sqlNumber(Campo("ID_Recebimento")))
                                     .trimmed())
        .value_or(vx::Decimal());
}

// Editing with a positive total: the typed total against the stored one.
bool TfrmCO_Recebimento::Regra_Total_NF()
{
    // Decides whether the total in the box may replace the stored one. An order-based
    // complementary receipt skips the checks. For others, a difference is refused when no line has
    // a lot, and refused above the company's tolerance. With 1000.00 stored and a tolerance of
    // 0.05, a typed 1000.05 passes and 1000.06 does not, provided there are lots.
    const int recebimento = Campo("ID_Recebimento");
    const vx::Decimal digitado = edtValor_Total_NF->value();
    if (Campo("ID_Pedido_Compra_NF_Compl") <= 0) {
        // A company without the parameter gets a tolerance of 0, so no difference at all is
        // accepted.
        const vx::Decimal tolerancia =
            vx::Decimal::tryParse(Select_Generico_Valor_SCO(QStringLiteral("Select Dif_Max_Alteracao_Vlr_Total_NF  From CO_Parametro  Where ID_Empresa = ")
                                                            + vx::sqlNumber(frmMain->Empresa_Atual))
                                      .trimmed())
                .value_or(vx::Decimal());
        const vx::Decimal gravado =
            vx::Decimal::tryParse(
                Select_Generico_Valor_SCO(QStringLiteral("Select Valor_Total_NF_Receb  From CO_Recebimento  Where ID_Recebimento = ") + vx::sqlNumber(recebimento))
                    .trimmed())
                .value_or(vx::Decimal());
        // Rounded to cents before comparing, so that digits beyond the second decimal do not count
        // as a change; the sign is dropped because the tolerance applies in both directions.
        vx::Decimal diferenca = (gravado - digitado).round(2);
        if (diferenca < vx::Decimal())
            diferenca = -diferenca;
        const bool lotes = recInteiro(Select_Generico_Valor_SCO(QStringLiteral("Select Count(*)  From CO_Recebimento_Item  Where ID_Recebimento = %1"
                                                                               "    and Controle_Lote_ID_Lote Is Not Null")
                                                                    .arg(vx::sqlNumber(recebimento))))
                           > 0;
        if (diferenca > vx::Decimal() && !lotes) {
            vx::information(QStringLiteral("Não é permitido efetuar ajustes nos totais de notas fiscais que não possuem Lotes!!!"));
            return false;
        }
        if (diferenca > tolerancia) {
            vx::information(QStringLiteral("Diferença entre o valor total da nota informado e o calculado acima do permitido!"));
            return false;
        }
    }
    // Puts the accepted total into the record, so that the base class saves it with the other
    // fields.
    cdsCO_Recebimento.fieldByName(QStringLiteral("Valor_Total_NF_Receb"))->setAsDecimal(digitado);
    return true;
}

// Validates and saves along one of three paths. An edited receipt with a positive total goes
// through the total and freight checks and returns early. A new receipt may first take its company
// and exchange from the order of its lots, and once saved gets its lines, CFOPs and totals from
// the server. An edited receipt without a total is just saved, with totals refreshed if it is
// complementary. Refusals return before the locks are applied, so the user can correct the entry
// and confirm again.
void TfrmCO_Recebimento::btnconfirmarClick()
{
    // Comes before anything is read from the fields, and a refusal here ends the confirmation.
    if (!Gravar_Controle_Atual())
        return;
    vx::ClientDataSet &r = cdsCO_Recebimento;
    const QDateTime agora = Agora_em_Segundos();
    if (!edtData_Emissao->isEmpty()) {
        const QDate emissao = edtData_Emissao->date();
        if (emissao > agora.date()) {
            vx::information(QStringLiteral("Impossível Receber uma NF com data de emissão posterior a data atual"));
            return;
        }
        // The current year and the two before it are accepted: in 2024 an invoice of 2022 passes
        // and one of 2021 is refused.
        if (emissao.year() < agora.date().year() - 2) {
            vx::information(QStringLiteral("Impossível Receber uma Nota Fiscal do ano de ") + QString::number(emissao.year()));
            return;
        }
    }
    // Concerns the user who may move the entry date of a receipt in status 2. The date may go back
    // or stay, but not pass the original; if either date is missing there is nothing to compare.
    if (Solicitacao_Alterar && Status() == 2 && Permite_Alterar_Data_Entrada) {
        const vx::Field *entrada = r.fieldByName(QStringLiteral("Data_Entrada_NF_Receb"));
        const vx::Field *original = r.fieldByName(QStringLiteral("Data_Entrada_NF_Receb_Original"));
        if (!original->isNull() && !entrada->isNull() && entrada->asDateTime() > original->asDateTime()) {
            vx::information(QStringLiteral("Data de Entrada informada manualmente não pode ser maior que a Data de Entrada Original!"));
            return;
        }
    }
    const bool complementar = Campo("ID_Pedido_Compra_NF_Compl") > 0;
    const auto fechar = [this] {
        edtValor_Total_NF->setEnabled(false);
        Travar_Cabecalho();
        Habilitar_Contas(false);
    };
    // Checked on every edit, before the split into paths, while the limit check further down
    // belongs only to receipts that already have a total.
    if (Solicitacao_Alterar && !Verificar_Custo_Frete_Alterado())
        return;
    if (Solicitacao_Alterar && recDecimal(r.fieldByName(QStringLiteral("Valor_Total_NF_Receb"))) > vx::Decimal()) {
        if (!Regra_Total_NF() || !Verificar_Limite_Custo_Frete())
            return;
        const int recebimento = Campo("ID_Recebimento");
        // Noted before saving, since the box may be reset by the refresh that follows.
        const bool totalDigitado = edtValor_Total_NF->isEnabled();
        TfrmPadraoCadastro::btnconfirmarClick();
        if (!Atualizacao_OK)
            return;
        Reabrir_no_Mesmo_Registro(QStringLiteral("ID_Recebimento"), false);
        // A total typed by the user would be overwritten by a recalculation. The totals are
        // therefore recalculated if the box was closed, or if one of the amounts behind
        // Valores_Atuais changed; with the box open and the same amounts, the typed total stands.
        if (Status() == 1 && (!totalDigitado || Valores_Atuais() != Valores_Antes_Alteracao) && recebimento > 0)
            Atualizar_Totais();
        fechar();
        Solicitacao_Alterar = false;
        cdsCO_RecebimentoAfterScroll();
        return;
    }
    if (Solicitacao_Incluir && r.state() == vx::DataSetState::Insert) {
        QString tipo, troca, condicao, despesa;
        Dados_do_Pedido_do_Lote(tipo, troca, condicao, despesa);
        const int t = recInteiro(tipo);
        // Orders of types 3, 4 and 10 book the receipt under the partner company, if there is one.
        // This has to happen before saving, as the receipt is later sent to the server with its
        // own company beside the current one.
        if ((t == 3 || t == 4 || t == 10) && ID_Empresa_51 > 0)
            r.fieldByName(QStringLiteral("ID_Empresa"))->setAsInteger(ID_Empresa_51);
        if (recInteiro(troca) > 0)
            r.fieldByName(QStringLiteral("ID_Troca"))->setAsInteger(recInteiro(troca));
    }
    const int responsavel = Campo("ID_Responsavel_Frete");
    if (responsavel <= 0) {
        vx::information(QStringLiteral("Obrigatório selecionar o Responsável pelo Frete"));
        return;
    }
    // With the freight on the addressee, value 2, the carrier has to be known; with the issuer
    // paying, value 1, it may be left out.
    if (responsavel == 2 && Campo("ID_Transportadora") <= 0) {
        vx::information(QStringLiteral("Transportadora não foi selecionada, verifique!!!"));
        return;
    }
    const bool incluindo = Solicitacao_Incluir;
    TfrmPadraoCadastro::btnconfirmarClick();
    gbTotais_Produtos->setEnabled(true);
    if (!Atualizacao_OK)
        return;
    fechar();
    if (incluindo) {
        // The commands below name the receipt by ID_Recebimento, so the select is opened again and
        // the receipt located before they are built.
        Abrir_Sentenca(Sentenca_SQL_Padrao);
        Reabrir_no_Mesmo_Registro(QStringLiteral("ID_Recebimento"), true);
        Solicitacao_Incluir = false;
        const vx::Field *serie = r.fieldByName(QStringLiteral("Serie_Nota_Fiscal_Receb"));
        const vx::Field *emissao = r.fieldByName(QStringLiteral("Data_Emissao_NF_Receb"));
        QString comando = QStringLiteral("<inserir_co_recebimento_item>") + Elemento_Comando("id_recebimento", Campo("ID_Recebimento"))
                          + Elemento_Comando("id_empresa_atual", frmMain->Empresa_Atual) + Elemento_Comando("id_empresa_recebimento", Campo("ID_Empresa"))
                          + Elemento_Comando("id_terceiro", Campo("ID_Terceiro"));
        // Series and issue date are left out of the command when they are null, so the server can
        // tell a missing value from an empty one.
        if (!serie->isNull())
            comando += Elemento_Comando("serie_nota_fiscal_receb", serie->asString());
        if (!emissao->isNull())
            comando += Elemento_Comando("data_emissao_nf_receb", vx::dateTimeToStr(emissao->asDateTime()));
        comando += Elemento_Comando("nota_fiscal_receb", Campo("Nota_Fiscal_Receb")) + QStringLiteral("</inserir_co_recebimento_item>");
        Executar_Comando(Enviar_Comando_SCO, comando);
        // The order counts: first the lines exist, those of the invoice and then the complementary
        // one, and only after that can the CFOPs and the totals be worked out from them.
        Inserir_Itens_Complementares();
        Atualizar_CFOPs();
        Atualizar_Totais();
    } else {
        Solicitacao_Alterar = false;
        // An edit without a total has no lines to be rebuilt; the totals are asked for only where
        // a complementary order supplies the amounts.
        if (complementar)
            Atualizar_Totais();
    }
    cdsCO_RecebimentoAfterScroll();
}

// The line of a complementary invoice, from its order's complementary data.
void TfrmCO_Recebimento::Inserir_Itens_Complementares()
{
    const int pedido = Campo("ID_Pedido_Compra_NF_Compl");
    if (pedido <= 0)
        return;
    // The order's data is checked here before the server is asked to create the line. Each refusal
    // shows its message and returns with no line sent, while the receipt itself is already saved.
    // Nothing is done for a receipt without a complementary order.
    const Vetor_Dinamico_Padrao p = Select_Generico_Linha_SCO(
        QStringLiteral("Select IsNull(NF_Complementar_IPI_Aliquota, 0), IsNull(NF_Complementar_IPI_Base, 0), IsNull(NF_Complementar_ICMS_Aliquota, 0),"
                       " IsNull(NF_Complementar_ICMS_Reducao, 0), IsNull(NF_Complementar_ICMS_Base, 0), IsNull(Vlr_Tot_IPI_Complementar, 0),"
                       " IsNull(Vlr_Tot_ICMS_Complementar, 0)  From CO_Pedido  Where ID_Pedido_Compra = ")
        + vx::sqlNumber(pedido));
    // Reads a column by position, accepting a comma as decimal sign: 12,5 becomes 12.5. A missing
    // or unreadable column counts as 0.
    const auto v = [&](std::size_t i) { return qsizetype(i) < p.size() ? vx::Decimal::tryParse(p[i].trimmed().replace(QLatin1Char(','), QLatin1Char('.'))).value_or(vx::Decimal()) : vx::Decimal(); };
    const vx::Decimal zero;
    const vx::Decimal aliqIPI = v(0), baseIPI = v(1), aliqICMS = v(2), reducao = v(3), baseICMS = v(4), ipi = v(5), icms = v(6);
    const int entrada = Campo("ID_Entrada_Saida_NF_Compl");
    // With the entry type of CFOP 604 the order may carry tax values but no rate, base or
    // reduction, and the requirement for an ICMS rate and base further down does not apply.
    const bool ciap = entrada == Entrada_CFOP("604");
    if (ciap && (aliqIPI > zero || baseIPI > zero || aliqICMS > zero || reducao > zero || baseICMS > zero)) {
        vx::information(QStringLiteral("Pedido de CIAP não pode conter Alíquota, Base ou Redução, Verifique o Pedido"));
        return;
    }
    // An IPI value needs its rate and base. ICMS details beside it are accepted only with an ICMS
    // value of their own: IPI 50 with an ICMS rate of 18 and no ICMS value is refused, while IPI
    // 50 with ICMS 90 goes on to the ICMS check.
    if (ipi > zero) {
        if (aliqIPI <= zero || baseIPI <= zero) {
            vx::information(QStringLiteral("Favor informar a Alíquota e a Base no Pedido de Compra Complementar de IPI"));
            return;
        }
        if ((aliqICMS > zero || reducao > zero || baseICMS > zero) && icms <= zero) {
            vx::information(QStringLiteral("Pedido de Compra complementar de IPI não deve conter informaçõs de ICMS. Verifique o Pedido"));
            return;
        }
    }
    // The mirror of the IPI rule: rate and base are compulsory, and IPI details without an IPI
    // value are refused.
    if (icms > zero && !ciap) {
        if (aliqICMS <= zero || baseICMS <= zero) {
            vx::information(QStringLiteral("Favor informar a Alíquota e a Base no Pedido de Compra Complementar de ICMS"));
            return;
        }
        if ((aliqIPI > zero || baseIPI > zero) && ipi <= zero) {
            vx::information(QStringLiteral("Pedido de Compra complementar de ICMS não deve conter informaçõs de IPI. Verifique o Pedido"));
            return;
        }
    }
    Executar_Comando(Enviar_Comando_SCO, QStringLiteral("<inserir_co_recebimento_item_nf_complementar>")
                                             + Elemento_Comando("id_recebimento", Campo("ID_Recebimento"))
                                             + Elemento_Comando("id_pedido_compra_nf_compl", pedido) + Elemento_Comando("id_entrada_saida_nf_compl", entrada)
                                             + QStringLiteral("</inserir_co_recebimento_item_nf_complementar>"));
}

bool TfrmCO_Recebimento::Atualizar_Totais()
{
    // Totals are recalculated only in status 1. In another status there is nothing to do, which
    // counts as success and not as failure.
    if (Status() != 1)
        return true;
    const Resposta_Comando resposta =
        Executar_Comando(Enviar_Comando_SCO, QStringLiteral("<atualizar_totais_co_recebimento>") + Elemento_Comando("id_recebimento", Campo("ID_Recebimento"))
                                                 + QStringLiteral("</atualizar_totais_co_recebimento>"));
    // A refusal is shown and leaves the record on screen as it was; the caller learns of it by the
    // false result.
    if (!resposta.Aceito()) {
        vx::information(resposta.Recusa);
        return false;
    }
    // The server changed the stored row, so it is read again for the new amounts to appear,
    // keeping the same receipt current.
    Reabrir_no_Mesmo_Registro(QStringLiteral("ID_Recebimento"), false);
    return true;
}

void TfrmCO_Recebimento::Atualizar_CFOPs()
{
    // Asks the server to work out the header's CFOPs again from the lines. It is called before
    // Atualizar_Totais wherever lines change, and the receipt is read again for the result to
    // show.
    Executar_Comando(Enviar_Comando_SCO, QStringLiteral("<atualizar_cfops_co_recebimento>") + Elemento_Comando("id_recebimento", Campo("ID_Recebimento"))
                                             + Elemento_Comando("id_empresa", Campo("ID_Empresa")) + QStringLiteral("</atualizar_cfops_co_recebimento>"));
    Reabrir_no_Mesmo_Registro(QStringLiteral("ID_Recebimento"), false);
}

void TfrmCO_Recebimento::btnCancelarClick()
{
    // The base class gives up the edit first; the flags, locks and names are then put back and the
    // window refreshed from the record that is current again.
    TfrmPadraoCadastro::btnCancelarClick();
    gbTotais_Produtos->setEnabled(true);
    Solicitacao_Incluir = false;
    Solicitacao_Alterar = false;
    edtValor_Total_NF->setEnabled(false);
    Travar_Cabecalho();
    Habilitar_Contas(false);
    Limpar_Descricoes();
    cdsCO_RecebimentoAfterScroll();
}

void TfrmCO_Recebimento::btnExcluirClick()
{
    if (!Permite_Inc_Alt_Excl) {
        vx::information(kRec_Sem_Permissao);
        return;
    }
    // With no receipt on screen the base class handles the request.
    if (cdsCO_Recebimento.isEmpty()) {
        TfrmPadraoCadastro::btnExcluirClick();
        return;
    }
    const int recebimento = Campo("ID_Recebimento");
    // Reads the receipt again by number, so the status test below uses what is stored now and not
    // what was loaded earlier, when another user may since have moved it on.
    Abrir_Sentenca(QStringLiteral("Select *  From CO_Recebimento  Where ID_Recebimento = ") + vx::sqlNumber(recebimento));
    if (Status() != 1) {
        vx::information(QStringLiteral("Recebimento em status que impossibilita sua exclusão!"));
        return;
    }
    if (!vx::confirm(QStringLiteral("Confirma exclusão do recebimento?")))
        return;
    // The deletion's refusal is shown: the list alone would not tell the receipt stayed.
    const Resposta_Comando resposta = Executar_Comando(Enviar_Comando_SCO, QStringLiteral("<excluir_co_recebimento>")
                                                                              + Elemento_Comando("id_recebimento", recebimento)
                                                                              + QStringLiteral("</excluir_co_recebimento>"));
    if (!resposta.Aceito())
        vx::information(resposta.Recusa);
    Limpar_Descricoes();
    // Goes back to the standard list, since the select above had narrowed the window to a single
    // receipt.
    Abrir_Sentenca(Sentenca_SQL_Padrao);
}

void TfrmCO_Recebimento::btnFiltrarClick()
{
    QString sentenca;
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmProcura_CO_Recebimento"), this, {},
                                        [&](QWidget &w) { sentenca = w.property("Sentenca_SQL").toString(); });
    // A filter window closed without a select leaves the list unchanged.
    if (sentenca.trimmed().isEmpty())
        return;
    // Only the current select changes. Sentenca_SQL_Padrao stays, so an insert or a deletion
    // returns to the standard list and not to this filter.
    Sentenca_SQL_Atual = sentenca;
    Abrir_Sentenca(sentenca);
}

// ---- Cancellation and the other actions: UfrmCO_Recebimento_Acoes.cpp ----

// ---- Searches ----

void TfrmCO_Recebimento::btnProcura_FornecedorClick()
{
    vx::WindowRegistry::instance().open(
        QStringLiteral("TfrmProcura_Terceiro_Grid"), this,
        [](QWidget &w) {
            // Type 2 is the one offered first, with 3, 4 and 1 allowed as well, and the search
            // demands the CNPJ filter.
            w.setProperty("ID_Tipo_Terceiro_Padrao", 2);
            w.setProperty("Vetor_ID_Tipo_Terceiro", QVariantList{2, 3, 4, 1});
            w.setProperty("Obrigatorio_Filtro_Por_CNPJ", true);
        },
        [&](QWidget &w) {
            const int terceiro = w.property("ID_Terceiro_Selecionado").toInt();
            if (terceiro <= 0)
                return;
            ID_Terceiro = terceiro;
            // The supplier goes into both columns: the queries of this window use ID_Terceiro, and
            // ID_Fornecedor is kept equal to it.
            cdsCO_Recebimento.fieldByName(QStringLiteral("ID_Terceiro"))->setAsInteger(terceiro);
            cdsCO_Recebimento.fieldByName(QStringLiteral("ID_Fornecedor"))->setAsInteger(terceiro);
            edtFornecedor->setText(w.property("Razao_Social_Terceiro_Selecionado").toString());
        });
    // The invoice may have been typed before the supplier was chosen, so the duplicate check runs
    // here as well.
    dbedtNumero_NFExit();
}

void TfrmCO_Recebimento::btnBuscar_NF_Recebto_InicialClick()
{
    // The invoices to receive are listed for one supplier, so it has to be chosen first.
    if (Campo("ID_Terceiro") <= 0) {
        vx::information(kRec_Informe_Fornecedor);
        return;
    }
    bool escolhida = false;
    vx::WindowRegistry::instance().open(
        QStringLiteral("TfrmCO_Recebimento_NF_a_Receber"), this,
        [&](QWidget &w) {
            w.setProperty("ID_Fornecedor", Campo("ID_Terceiro"));
            w.setProperty("Razao_Social", edtFornecedor->text());
        },
        [&](QWidget &w) {
            if (w.property("NF_Selecionada").toInt() <= 0)
                return;
            escolhida = true;
            vx::ClientDataSet &r = cdsCO_Recebimento;
            r.fieldByName(QStringLiteral("Data_Emissao_NF_Receb"))->setAsDateTime(w.property("Data_Emissao_NF_Selecionada").toDateTime());
            r.fieldByName(QStringLiteral("Serie_Nota_Fiscal_Receb"))->setAsString(w.property("Serie_NF_Selecionada").toString());
            r.fieldByName(QStringLiteral("Nota_Fiscal_Receb"))->setAsInteger(w.property("NF_Selecionada").toInt());
        });
    if (!escolhida)
        return;
    QString tipo, troca, condicao, despesa;
    // Works from the invoice just written to the header. The order of its lots proposes the
    // payment condition and the financial expense; the type and the exchange are not used here but
    // looked up again when the receipt is confirmed.
    Dados_do_Pedido_do_Lote(tipo, troca, condicao, despesa);
    if (recInteiro(condicao) > 0)
        cdsCO_Recebimento.fieldByName(QStringLiteral("ID_Condicao_Pagamento"))->setAsInteger(recInteiro(condicao));
    if (const auto d = vx::Decimal::tryParse(despesa.replace(QLatin1Char(','), QLatin1Char('.'))); d && !despesa.isEmpty())
        cdsCO_Recebimento.fieldByName(QStringLiteral("Perc_Despesa_Financeira"))->setAsDecimal(*d);
    Carregar_Descricoes();
}

void TfrmCO_Recebimento::btnProcura_Cond_PagtoClick()
{
    vx::WindowRegistry::instance().open(
        QStringLiteral("TfrmProcura_Condicao_Pagamento"), this, [](QWidget &w) { w.setProperty("Operacao_de_Compra", true); },
        [&](QWidget &w) {
            vx::Field *f = cdsCO_Recebimento.fieldByName(QStringLiteral("ID_Condicao_Pagamento"));
            const int condicao = w.property("Condicao_Selecionada").toInt();
            // Closing the search without a choice clears the condition, which gives the user a way
            // to remove one.
            if (condicao > 0) {
                f->setAsInteger(condicao);
                edtCondicao_Pagamento->setText(w.property("Descricao_Resu_Cond_Pagto").toString());
            } else {
                f->clear();
                edtCondicao_Pagamento->clear();
            }
        });
}

void TfrmCO_Recebimento::btnBuscar_Pedido_Compra_NF_ComplClick()
{
    if (Campo("ID_Terceiro") <= 0) {
        vx::information(kRec_Informe_Fornecedor);
        btnProcura_Fornecedor->setFocus();
        return;
    }
    vx::ClientDataSet &r = cdsCO_Recebimento;
    vx::WindowRegistry::instance().open(
        QStringLiteral("TfrmCO_Procura_Pedido_Complementar_ICMS_IPI"), this,
        [&](QWidget &w) {
            w.setProperty("ID_do_Terceiro", Campo("ID_Terceiro"));
            w.setProperty("Razao_Social_Terceiro", edtFornecedor->text());
        },
        [&](QWidget &w) {
            const int pedido = w.property("Pedido_Selecionado").toInt();
            // No order chosen means the receipt is no longer complementary: the link goes, and
            // with it the tax totals and the condition that an earlier choice had brought in.
            if (pedido <= 0) {
                for (const char *c : {"ID_Pedido_Compra_NF_Compl", "ICMS_Valor_Total_Receb", "IPI_Valor_Total_Receb", "ID_Condicao_Pagamento"})
                    r.fieldByName(QString::fromLatin1(c))->clear();
                return;
            }
            // The amounts are read from the order by its number, so only Pedido_Selecionado is
            // needed from the search window.
            const Vetor_Dinamico_Padrao p = Select_Generico_Linha_SCO(
                QStringLiteral("Select Vlr_Tot_ICMS_Complementar, Vlr_Tot_IPI_Complementar, ID_Condicao_Pagamento  From CO_Pedido  Where ID_Pedido_Compra = ")
                + vx::sqlNumber(pedido));
            const auto valor = [&](std::size_t i) {
                return qsizetype(i) < p.size() ? vx::Decimal::tryParse(p[i].trimmed().replace(QLatin1Char(','), QLatin1Char('.'))) : std::nullopt;
            };
            r.fieldByName(QStringLiteral("ID_Pedido_Compra_NF_Compl"))->setAsInteger(pedido);
            r.fieldByName(QStringLiteral("ICMS_Valor_Total_Receb"))->setAsDecimal(valor(0).value_or(vx::Decimal()));
            r.fieldByName(QStringLiteral("IPI_Valor_Total_Receb"))->setAsDecimal(valor(1).value_or(vx::Decimal()));
            // An order without a condition clears the field, so that the condition of a previously
            // chosen order does not stay behind.
            if (p.size() > 2 && recInteiro(p[2]) > 0)
                r.fieldByName(QStringLiteral("ID_Condicao_Pagamento"))->setAsInteger(recInteiro(p[2]));
            else
                r.fieldByName(QStringLiteral("ID_Condicao_Pagamento"))->clear();
        });
    // Choosing an order does not scroll the data set, so the nature of operation is shown and made
    // compulsory here, just as cdsCO_RecebimentoAfterScroll would do.
    if (Campo("ID_Pedido_Compra_NF_Compl") > 0) {
        lblNatureza_de_Operacao->setVisible(true);
        dblkpCFOP_NF_Compl->setVisible(true);
        r.fieldByName(QStringLiteral("ID_Entrada_Saida_NF_Compl"))->setRequired(true);
        dblkpCFOP_NF_Compl->setFocus();
    }
}

void TfrmCO_Recebimento::btnValor_Merc_RetornoClick()
{
    if (!Possui_Itens_Retorno_Industrializacao()) {
        vx::information(QStringLiteral("Não é permitido informar o Valor do Retorno da Mercadoria para o CFOP que esta sendo recebido!!!"));
        return;
    }
    // The state of the confirm button tells whether the receipt is being edited. If it is not, the
    // window opens for consultation and nothing is recalculated afterwards.
    const bool permite = btnconfirmar->isEnabled();
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmCO_Recebimento_Retorno"), this, [&](QWidget &w) {
        w.setProperty("Permite_Alteracao", permite);
        w.setProperty("ID_Recebimento", Campo("ID_Recebimento"));
    });
    if (permite) {
        Atualizar_CFOPs();
        Atualizar_Totais();
        cdsCO_RecebimentoAfterScroll();
    }
}

// ---- Lines ----

void TfrmCO_Recebimento::gridProdutosDblClick()
{
    // Opens the item window on the current product line. The result is copied to a local in the
    // closing callback, then decides whether CFOPs and totals are refreshed; the full refresh at
    // the end brings buttons such as Finalizar in line with the lines that now exist.
    if (!Itens_Podem_Abrir(false))
        return;
    bool alterado = false;
    vx::WindowRegistry::instance().open(
        QStringLiteral("TfrmCO_Recebimento_Item"), this, [&](QWidget &w) { Passar_Campos_Itens(w, false); },
        [&](QWidget &w) { alterado = w.property("Alteracao_Efetuada").toBool(); });
    Itens_Alterados(alterado);
    cdsCO_RecebimentoAfterScroll();
}

void TfrmCO_Recebimento::gridServicosDblClick()
{
    if (!Itens_Podem_Abrir(true))
        return;
    bool alterado = false;
    vx::WindowRegistry::instance().open(
        QStringLiteral("TfrmCO_Recebimento_Item_Servico"), this, [&](QWidget &w) { Passar_Campos_Itens(w, true); },
        [&](QWidget &w) { alterado = w.property("Alteracao_Efetuada").toBool(); });
    Itens_Alterados(alterado);
}

// The item windows open on a browsed receipt that is not complementary.
bool TfrmCO_Recebimento::Itens_Podem_Abrir(bool Servicos)
{
    // While the header is being edited a double click does nothing and shows no message; a
    // complementary receipt explains the refusal, because its line comes from the order.
    if (Editando() || cdsCO_Recebimento.isEmpty())
        return false;
    if (Campo("ID_Pedido_Compra_NF_Compl") > 0) {
        vx::information(Servicos ? QStringLiteral("Impossível incluir itens de serviço para recebimento de NFs Complementares!")
                                 : QStringLiteral("Impossível incluir itens para recebimento de NFs Complementares!"));
        return false;
    }
    return true;
}

// The receipt the item windows work on; the service window is given the current product
// line's number as the item window is, and no issue date.
void TfrmCO_Recebimento::Passar_Campos_Itens(QWidget &w, bool Servicos)
{
    const int item = cdsCO_Recebimento_Item.isEmpty() ? 0 : int(cdsCO_Recebimento_Item.fieldByName(QStringLiteral("ID_Recebimento_Item"))->asInteger());
    w.setProperty("ID_Recebimento", Campo("ID_Recebimento"));
    // With no product line the item window is not given a line number at all, while the service
    // window receives 0.
    if (item > 0 || Servicos)
        w.setProperty("ID_Recebimento_Item", item);
    w.setProperty("ID_Empresa_Recebimento", Campo("ID_Empresa"));
    w.setProperty("ID_Terceiro", Campo("ID_Terceiro"));
    w.setProperty("Razao_Social_Fornecedor", edtFornecedor->text());
    w.setProperty("NF_Recebto", Campo("Nota_Fiscal_Receb"));
    w.setProperty("Serie_NF_Recebto", cdsCO_Recebimento.fieldByName(QStringLiteral("Serie_Nota_Fiscal_Receb"))->asString());
    if (!Servicos)
        w.setProperty("Data_Emissao_NF_Recebto", cdsCO_Recebimento.fieldByName(QStringLiteral("Data_Emissao_NF_Receb"))->asDateTime());
    w.setProperty("Status_Recebimento", Status());
}

// A change of the lines refreshes the CFOPs and totals; the lines are read again either way.
void TfrmCO_Recebimento::Itens_Alterados(bool Alterado)
{
    // CFOPs come first and totals second, as after an insert. Without a change both commands are
    // spared.
    if (Alterado) {
        Atualizar_CFOPs();
        Atualizar_Totais();
    }
    Abrir_Itens();
}

// ---- Exits ----

void TfrmCO_Recebimento::dbedtSerie_NFExit()
{
    dbedtNumero_NFExit();
}

void TfrmCO_Recebimento::edtData_EmissaoExit()
{
    dbedtNumero_NFExit();
}

// A warning only: the same invoice entered before under another CFOP.
void TfrmCO_Recebimento::dbedtNumero_NFExit()
{
    // The check makes sense only for a receipt being entered, and only once supplier, number and
    // issue date are all known. Until then each exit passes in silence, so the user can fill the
    // boxes in any order.
    if (!Solicitacao_Incluir || Campo("Nota_Fiscal_Receb") <= 0 || edtData_Emissao->isEmpty() || Campo("ID_Terceiro") <= 0)
        return;
    if (Verificar_Nota_Fiscal_CO_Recebimento(Campo("ID_Terceiro"), Campo("ID_Empresa"),
                                             cdsCO_Recebimento.fieldByName(QStringLiteral("Serie_Nota_Fiscal_Receb"))->asString().trimmed(),
                                             QString::number(Campo("Nota_Fiscal_Receb")), edtData_Emissao->dateTime()))
        vx::information(QStringLiteral("A Nota Fiscal, que esta sendo inclusa, já foi lançada anteriormente com outra Natureza de Operação (CFOP)!!! "
                                       "Favor verificar!!!"));
}

void TfrmCO_Recebimento::edtPedido_CompraExit()
{
    const int pedido = Campo("ID_Pedido_Compra_NF_Compl");
    if (pedido <= 0 || !Editando())
        return;
    // Looks for another receipt of this supplier with the same order; the current one is excluded
    // by its number, which is 0 for a receipt not yet stored and so excludes none. If one is
    // found, the order is cleared and the focus returns to the box.
    if (Select_Generico_Valor_SCO(QStringLiteral("Select Count(*)  From CO_Recebimento  Where ID_Terceiro = %1    and ID_Pedido_Compra_NF_Compl = %2"
                                                 "    and ID_Recebimento <> %3")
                                      .arg(vx::sqlNumber(Campo("ID_Terceiro")), vx::sqlNumber(pedido), vx::sqlNumber(Campo("ID_Recebimento"))))
            .trimmed()
        != QLatin1String("0")) {
        vx::information(QStringLiteral("Pedido já recebido anteriormente!"));
        cdsCO_Recebimento.fieldByName(QStringLiteral("ID_Pedido_Compra_NF_Compl"))->clear();
        edtPedido_Compra->setFocus();
    }
}

void registerWindows_UfrmCO_Recebimento()
{
    // The window is opened by this name, so callers depend on the text as it is written here.
    vx::registerWindow<TfrmCO_Recebimento>(QStringLiteral("TfrmCO_Recebimento"));
}
