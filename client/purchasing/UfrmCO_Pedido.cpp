/*
 * Edits purchase orders: the header is the record being edited, with its items and receipts as
 * read-only lists beneath. Scrolling, saving, cancelling and reopening lead to
 * Mostrar_Pedido_Atual, which reloads names, items and receipts, sets the workflow buttons and
 * asks the server for missing totals. Reabrindo_ mutes the scroll handler while the list is
 * reopened, and the refresh is then called once by hand. Solicitacao_Incluir marks an insertion in
 * progress and widens what may be edited. Sentenca_SQL_Padrao holds the list's query, which a
 * filter replaces and item editing extends.
 */
#include "client/purchasing/UfrmCO_Pedido.h"

#include "client/purchasing/Controles_Compras.h"
#include "client/shell/Agora_em_Segundos.h"
#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Consultas.h"
#include "client/shell/Rotinas_Texto.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/UfrmShow_Message.h"
#include "client/shell/XML_Comandos.h"

#include "domain/Codes.h"
#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"
#include "platform/system/Clock.h"
#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/WindowRegistry.h"
#include "platform/widgets/PublicFields.h"
#include "platform/widgets/WindowFit.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVariantList>

namespace {

// Colours of the item rows and their legend.
const QColor kPC_Cor_Pendente(Qt::white);
const QColor kPC_Cor_Liquidado(0, 255, 255); // aqua

// The searches start disabled: editing enables them.
QToolButton *pcBusca(vx::FormBuilder &linha, const QString &nome, const QString &dica)
{
    auto *b = Botao_de_Procura(linha, nome, dica);
    b->setEnabled(false);
    return b;
}

// Sets both palette roles because a line edit paints its background with Base and plain widgets
// with Window. The palette is a copy, so it has to be set back on the widget to take effect.
void pcFundo(QWidget *w, const QColor &cor)
{
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Base, cor);
    p.setColor(QPalette::Window, cor);
    w->setPalette(p);
}

// Reads the text a one-value query returns. Blank or non-numeric text gives 0, so callers can test
// a missing row and a count of zero with the same comparison.
int pcInteiro(const QString &texto)
{
    return int(vx::strToIntDef(texto.trimmed(), 0));
}

} // namespace

// Compares the numbers, not the descriptions stored beside them, so a changed caption alone is no
// change. The notes are compared trimmed: adding a trailing space does not count. A column takes
// part in the approved-order notice only if it is listed here and filled in Valores_do_Pedido.
bool TValores_Atuais_Pedido::Difere_de(const TValores_Atuais_Pedido &Outro) const
{
    return ID_CO_Tipo_Pedido != Outro.ID_CO_Tipo_Pedido || ID_Origem_Compra != Outro.ID_Origem_Compra
           || ID_Terceiro != Outro.ID_Terceiro || ID_Terceiro_Entrega != Outro.ID_Terceiro_Entrega
           || ID_Transportadora != Outro.ID_Transportadora || ID_Tipo_Transporte != Outro.ID_Tipo_Transporte
           || ID_Condicao_Pagamento != Outro.ID_Condicao_Pagamento || Perc_Despesa_Financeira != Outro.Perc_Despesa_Financeira
           || Vlr_Tot_ICMS_Complementar != Outro.Vlr_Tot_ICMS_Complementar || Vlr_Tot_IPI_Complementar != Outro.Vlr_Tot_IPI_Complementar
           || CO_Pedido_Observacao.trimmed() != Outro.CO_Pedido_Observacao.trimmed();
}

// The order of the steps matters: fields are declared before the controls that show them, and the
// combo lists are opened before the combos that read them. Handlers are attached after their
// controls exist, and the order list is opened last, so that opening it finds the whole window
// built.
TfrmCO_Pedido::TfrmCO_Pedido(QWidget *owner) : TfrmPadraoCadastro(owner)
{
    setObjectName(QStringLiteral("frmCO_Pedido"));
    setWindowTitle(QStringLiteral("Cadastro de Pedido de Compra"));
    using FT = vx::FieldType;
    auto form = Formulario(cdsCO_Pedido);
    // The header's fields, in the table's order (grid, filter and required check).
    auto *id = form.field({"ID_Pedido_Compra", "Pedido", FT::AutoInc, 0, vx::ReadOnly});
    form.field({"ID_Empresa", "Empresa", FT::Integer, 0, vx::Hidden});
    auto *tipo = form.field({"ID_CO_Tipo_Pedido", "Tipo Pedido", FT::Integer, 0, vx::Required});
    form.field({"ID_Terceiro", "Fornecedor", FT::Integer, 0, vx::Required});
    form.field({"ID_Terceiro_Entrega", "Terceiro Entrega", FT::Integer, 0, vx::Required});
    // The entry moment and the status are the window's on insert only: their controls never edit them.
    auto *inclusao = form.field({"Data_Incl_Pedido_Compra", "Data Inclusão", FT::DateTime});
    inclusao->setDisplayFormat(QStringLiteral("dd/mm/yyyy hh:nn:ss"));
    form.field({"ID_Resp_Incl_Pedido_Compra", "Comprador", FT::Integer, 0, vx::Hidden});
    form.field({"ID_Transportadora", "Transportadora", FT::Integer});
    form.field({"ID_Condicao_Pagamento", "Condição Pagamento", FT::Integer, 0, vx::Required});
    auto *status = form.field({"ID_Status_Pedido_Compra", "Status", FT::Integer});
    form.field({"ID_Responsavel_Aquisicao", "Responsável Aquisição", FT::Integer, 0, vx::Hidden});
    auto *aprovacao = form.field({"Data_Aprovacao_Aquisicao", "Data Aprovação", FT::DateTime, 0, vx::ReadOnly});
    aprovacao->setDisplayFormat(QStringLiteral("dd/mm/yyyy hh:nn:ss"));
    auto *despesa = form.field({"Perc_Despesa_Financeira", "Despesa Financeira", FT::BCD, 7});
    // Three decimals are kept although the display format shows two, so the stored percentage can
    // be finer than what the box shows while it is not being edited.
    despesa->setPrecision(7, 3);
    despesa->setDisplayFormat(QStringLiteral("##0.00"));
    form.field({"ID_Troca", "Troca", FT::Integer, 0, vx::Hidden});
    form.field({"ID_Ordem_Producao", "Ordem Produção", FT::Integer, 0, vx::Hidden});
    form.field({"ID_OrdProd_Processo", "Processo", FT::Integer, 0, vx::Hidden});
    auto *observacao = form.field({"CO_Pedido_Observacao", "Observação", FT::String, 300});
    auto *transporte = form.field({"ID_Tipo_Transporte", "Tipo Transporte", FT::Integer, 0, vx::Required});
    auto *origem = form.field({"ID_Origem_Compra", "Origem da Compra", FT::Integer});
    // Declares a decimal field with 18 digits and 2 decimals unless told otherwise. The rates pass
    // 6 as the precision and keep the scale of 2, so they hold at most 9999.99; their format
    // "00.00" writes 7.5 as 07.50.
    const auto valor = [&](const char *nome, const char *rotulo, const char *formato, int precisao = 18, int escala = 2) {
        vx::Field *f = form.field({nome, rotulo, FT::BCD, precisao});
        f->setPrecision(precisao, escala);
        f->setDisplayFormat(QString::fromLatin1(formato));
        return f;
    };
    auto *icmsCompl = valor("Vlr_Tot_ICMS_Complementar", "Vlr. Total ICMS", "#,##0.00");
    auto *ipiCompl = valor("Vlr_Tot_IPI_Complementar", "Vlr. Total IPI", "#,##0.00");
    auto *faixa = form.field({"Faixa_de_Peso", "Faixa de Peso", FT::String, 50});
    auto *cobranca = form.field({"Endereco_para_Cobranca", "Endereço para Cobrança", FT::String, 400});
    auto *beneficiamento = form.field({"Endereco_para_Beneficiamento", "Endereço para Beneficiamento", FT::String, 400});
    auto *totalICMS = valor("Valor_Total_ICMS", "Total ICMS", "#,##0.00");
    auto *totalIPI = valor("Valor_Total_IPI", "Total IPI", "#,##0.00");
    auto *totalDesconto = valor("Valor_Total_Desconto", "Total Desconto", "#,##0.00");
    auto *totalAcrescimo = valor("Valor_Total_Acrescimo", "Total Acréscimo", "#,##0.00");
    auto *total = valor("Valor_Total_Pedido_Compra", "Total Pedido", "#,##0.00");
    auto *complAliqICMS = valor("NF_Complementar_ICMS_Aliquota", "Alíquota ICMS", "00.00", 6);
    auto *complReducao = valor("NF_Complementar_ICMS_Reducao", "Redução ICMS", "00.00", 6);
    auto *complAliqIPI = valor("NF_Complementar_IPI_Aliquota", "Alíquota IPI", "00.00", 6);
    auto *complBaseICMS = valor("NF_Complementar_ICMS_Base", "Base ICMS", ",0.00");
    auto *complBaseIPI = valor("NF_Complementar_IPI_Base", "Base IPI", ",0.00");

    // ---- Toolbar ----
    vx::ToolBarBuilder bar(Too_padrao, static_cast<QHBoxLayout *>(Too_padrao->layout()));
    bar.separator();
    btnPedido_Venda_Vinculado = bar.button(QStringLiteral("btnPedido_Venda_Vinculado"), QStringLiteral("vinculados"),
                                           QStringLiteral("Pedidos de Venda Vinculados"), [this] { btnPedido_Venda_VinculadoClick(); });
    btnVisualizar_Cotacao = bar.button(QStringLiteral("btnVisualizar_Cotacao"), QStringLiteral("cotacao"),
                                       QStringLiteral("Visualizar Cotação"), [this] { btnVisualizar_CotacaoClick(); });
    btnExportar_Pedido_de_Compra = bar.button(QStringLiteral("btnExportar_Pedido_de_Compra"), QStringLiteral("exportar_planilha"),
                                              QStringLiteral("Exportar Pedido"), [this] { btnExportar_Pedido_de_CompraClick(); });
    btnCadastro_de_Terceiros = bar.button(QStringLiteral("btnCadastro_de_Terceiros"), QStringLiteral("cliente"),
                                          QStringLiteral("Cadastro de Terceiros"), [this] { btnCadastro_de_TerceirosClick(); });

    // ---- Lists of the combos (the type list is refilled by situation) ----
    Abrir_Tabela(cdsTipo_Pedido, QStringLiteral("SCO"), QStringLiteral("dspCO_Tipo_Pedido"),
                 QStringLiteral("Select ID_CO_Tipo_Pedido, Descricao_CO_Tipo_Pedido  From CO_Tipo_Pedido  Where ID_Empresa = %1"
                                "    and CO_Tipo_Pedido_Disponivel = 'S'  Order By Descricao_CO_Tipo_Pedido")
                     .arg(vx::sqlNumber(frmMain->Empresa_Atual)));
    Abrir_Tabela(cdsStatus_Pedido, QStringLiteral("SCO"), QStringLiteral("dspCO_Status_Pedido"), QStringLiteral(" Select * From CO_Status_Pedido"));
    Abrir_Tabela(cdsTipo_Transporte, QStringLiteral("Geral"), QStringLiteral("dspPG_Tipo_Transporte"),
                 QStringLiteral(" Select * From PG_Tipo_Transporte"));
    Abrir_Tabela(cdsPG_Origem_Compra, QStringLiteral("Geral"), QStringLiteral("dspPG_Origem_Compra"),
                 QStringLiteral("Select ID_Origem_Compra, Descricao_Origem_Compra  From PG_Origem_Compra  Order By Descricao_Origem_Compra"));
    // Bound without a statement: unlike the combo lists above, it is not opened while the window
    // is built.
    cdsResponsaveis.bind(frmMain->Conexao(), QStringLiteral("Geral"), QStringLiteral("dspCA_Entidade"));

    // ---- Form page ----
    auto l1 = form.row();
    auto *dbedID = l1.edit(id, QStringLiteral("dbedtID_Pedido_Compra"));
    dbedID->setFixedWidth(80);
    auto *dbedInclusao = l1.edit(inclusao, QStringLiteral("dbedtData_Incl_Pedido_Compra"));
    dbedInclusao->setFixedWidth(150);
    dbedInclusao->setReadOnly(true);
    dblkpID_CO_Tipo_Pedido = l1.lookup(tipo, cdsTipo_Pedido, QStringLiteral("ID_CO_Tipo_Pedido"), QStringLiteral("Descricao_CO_Tipo_Pedido"),
                                       QStringLiteral("dblkpID_CO_Tipo_Pedido"));
    dblkpID_CO_Tipo_Pedido->setFixedWidth(260);
    dblkpID_Status_Pedido_Compra = l1.lookup(status, cdsStatus_Pedido, QStringLiteral("ID_Status_Pedido_Compra"),
                                             QStringLiteral("Descricao_Status_Pedido_Compra"), QStringLiteral("dblkpID_Status_Pedido_Compra"));
    dblkpID_Status_Pedido_Compra->setFixedWidth(200);
    l1.stretch();

    auto l2 = form.row();
    edtFornecedor = Caixa_de_Nome(l2.layout(), QStringLiteral("Fornecedor"), QStringLiteral("edtFornecedor"), 220);
    btnProcura_Fornecedor = pcBusca(l2.layout(), QStringLiteral("btnProcura_Fornecedor"), QStringLiteral("Fornecedor"));
    edtTerceiro_Entrega = Caixa_de_Nome(l2.layout(), QStringLiteral("Terceiro Entrega"), QStringLiteral("edtTerceiro_Entrega"), 260);
    btnProcura_Terceiro_Entrega = pcBusca(l2.layout(), QStringLiteral("btnProcura_Terceiro_Entrega"), QStringLiteral("Terceiro Entrega"));
    l2.stretch();

    auto l3 = form.row();
    edtTransportadora = Caixa_de_Nome(l3.layout(), QStringLiteral("Transportadora"), QStringLiteral("edtTransportadora"), 220);
    btnProcura_Transportadora = pcBusca(l3.layout(), QStringLiteral("btnProcura_Transportadora"), QStringLiteral("Transportadora"));
    dblkpID_Tipo_Transporte = l3.lookup(transporte, cdsTipo_Transporte, QStringLiteral("ID_Tipo_Transporte"),
                                        QStringLiteral("Descricao_Tipo_Transporte"), QStringLiteral("dblkpID_Tipo_Transporte"));
    dblkpID_Tipo_Transporte->setFixedWidth(180);
    dblkpID_Origem_Compra = l3.lookup(origem, cdsPG_Origem_Compra, QStringLiteral("ID_Origem_Compra"),
                                      QStringLiteral("Descricao_Origem_Compra"), QStringLiteral("dblkpID_Origem_Compra"));
    dblkpID_Origem_Compra->setFixedWidth(200);
    l3.stretch();

    auto l4 = form.row();
    edtCondicao_Pagamento = Caixa_de_Nome(l4.layout(), QStringLiteral("Condição Pagamento"), QStringLiteral("edtCondicao_Pagamento"), 200);
    btnProcura_Condicao_Pagamento =
        pcBusca(l4.layout(), QStringLiteral("btnProcura_Condicao_Pagamento"), QStringLiteral("Condição Pagamento"));
    dbedtPerc_Despesa_Financeira = l4.calc(despesa, QStringLiteral("dbedtPerc_Despesa_Financeira"));
    dbedtPerc_Despesa_Financeira->setFixedWidth(70);
    lblDespesa_Financeira = vx::captionLabel(dbedtPerc_Despesa_Financeira);
    lblDespesa_Financeira->setObjectName(QStringLiteral("lblDespesa_Financeira"));
    lblPercentual = l4.layout().label(QStringLiteral("lblPercentual"), QStringLiteral("%"));
    edtTroca = Caixa_de_Nome(l4.layout(), QStringLiteral("Troca"), QStringLiteral("edtTroca"), 200);
    lblTroca = vx::captionLabel(edtTroca);
    lblTroca->setObjectName(QStringLiteral("lblTroca"));
    btnProcura_Troca = pcBusca(l4.layout(), QStringLiteral("btnProcura_Troca"), QStringLiteral("Troca"));
    l4.stretch();

    auto l5 = form.row();
    edtComprador = Caixa_de_Nome(l5.layout(), QStringLiteral("Comprador"), QStringLiteral("edtComprador"), 200);
    auto l5b = l5.layout().group(QStringLiteral("gbAprovacao"), QStringLiteral("Aprovação"));
    gbAprovacao = static_cast<QGroupBox *>(l5b.container());
    auto aprov = l5b.row();
    edtResponsavel_Aquisicao = Caixa_de_Nome(aprov, QStringLiteral("Responsável Aquisição"), QStringLiteral("edtResponsavel_Aquisicao"), 200);
    btnProcura_Outro_Responsavel = pcBusca(aprov, QStringLiteral("btnProcura_Outro_Responsavel"), QStringLiteral("Responsável Aquisição"));
    {
        // A field form of its own inside the approval row lets a control bound to the header
        // record sit beside name boxes that are filled by code.
        vx::FieldForm grupo(aprov, Ds_padrao);
        grupo.edit(aprovacao, QStringLiteral("dbedtData_Aprovacao_Aquisicao"))->setFixedWidth(150);
    }
    auto acoes = l5b.row();
    btnAprova_Pedido = acoes.button(QStringLiteral("btnAprova_Pedido"), QStringLiteral("Aprovar"), [this] { btnAprova_PedidoClick(); });
    btnReprova_Pedido = acoes.button(QStringLiteral("btnReprova_Pedido"), QStringLiteral("Reprovar"), [this] { btnReprova_PedidoClick(); });
    btnDevolver_ao_Remetente = acoes.button(QStringLiteral("btnDevolver_ao_Remetente"), QStringLiteral("Devolver ao Remetente"),
                                            [this] { btnDevolver_ao_RemetenteClick(); });
    // They start disabled. Mostrar_Pedido_Atual calls Habilitar_Botoes_Aprovacao for the order on
    // screen, and Navegar disables them again when editing starts.
    for (QPushButton *b : {btnAprova_Pedido, btnReprova_Pedido, btnDevolver_ao_Remetente})
        b->setEnabled(false);
    btnFinalizar = l5.layout().button(QStringLiteral("btnFinalizar"), QStringLiteral("Finalizar"), [this] { btnFinalizarClick(); });
    // Hidden until an order is shown, when Mostrar_Pedido_Atual calls Exibir_Botao_Finalizar.
    btnFinalizar->setVisible(false);
    l5.stretch();

    auto l6 = form.row();
    l6.edit(faixa, QStringLiteral("dbedtFaixa_de_Peso"))->setFixedWidth(200);
    // The long texts scroll inside their boxes: a box as wide as 400 characters would not fit.
    l6.edit(observacao, QStringLiteral("dbedtCO_Pedido_Observacao"))->setFixedWidth(560);
    l6.stretch();
    form.edit(cobranca, QStringLiteral("dbedtEndereco_para_Cobranca"))->setFixedWidth(760);
    form.edit(beneficiamento, QStringLiteral("dbedtEndereco_para_Beneficiamento"))->setFixedWidth(760);

    // Items, receipts and the complementary invoice, then the totals in one line.
    auto abas = form.layout().tabs(QStringLiteral("pcItens"));
    auto itens = abas.page(QStringLiteral("tbsItens"), QStringLiteral("Itens"));
    gridItens = itens.add<vx::DBGrid>(QStringLiteral("gridItens"), new vx::DBGrid(&dsCO_Pedido_Item), QStringLiteral("Itens do Pedido"));
    gridItens->setReadOnly(true);
    // Low enough that the totals stay in view at 1280x800 with the whole header filled (a
    // processing order's type, delivery third party, transport and origin).
    gridItens->setMinimumHeight(120);
    gridItens->onDoubleClick = [this] { gridItensDblClick(); };
    auto legenda = itens.row();
    // Builds one legend box: a read-only edit that carries the status name on the colour the grid
    // uses for it. Both take the colour from the same constant, so legend and rows cannot drift
    // apart.
    const auto cor = [&](const QString &nome, const QString &texto, const QColor &fundo) {
        auto *e = legenda.add<QLineEdit>(nome, nullptr, texto);
        e->setText(texto);
        e->setReadOnly(true);
        e->setFixedWidth(100);
        pcFundo(e, fundo);
        return e;
    };
    editLegendaPendente = cor(QStringLiteral("editLegendaPendente"), QStringLiteral("Pendente"), kPC_Cor_Pendente);
    editLegendaLiquidado = cor(QStringLiteral("editLegendaLiquidado"), QStringLiteral("Liquidado"), kPC_Cor_Liquidado);
    legenda.stretch();
    auto recebidas = abas.page(QStringLiteral("tbsNF_Recebidas"), QStringLiteral("NF Recebidas"));
    gridNF_Recebidas =
        recebidas.add<vx::DBGrid>(QStringLiteral("gridNF_Recebidas"), new vx::DBGrid(&dsNF_Recebidas), QStringLiteral("NF Recebidas"));
    gridNF_Recebidas->setReadOnly(true);
    auto complementar = abas.page(QStringLiteral("tbsNF_Complementar"), QStringLiteral("NF Complementar"));
    {
        vx::FieldForm nf(complementar, Ds_padrao);
        for (auto *f : {complAliqICMS, complReducao, complAliqIPI})
            nf.calc(f)->setFixedWidth(70);
        for (auto *f : {complBaseICMS, complBaseIPI})
            nf.calc(f)->setFixedWidth(120);
    }
    auto totais = form.layout().group(QStringLiteral("gbTotais"), QStringLiteral("Totais"));
    {
        vx::FieldForm t(totais.row(), Ds_padrao);
        const auto campo = [&](vx::Field *f, const char *nome) {
            auto *e = t.calc(f, QString::fromLatin1(nome));
            e->setFixedWidth(120);
            return e;
        };
        dbedtVlr_Tot_ICMS_Complementar = campo(icmsCompl, "dbedtVlr_Tot_ICMS_Complementar");
        lblVlr_Tot_ICMS_Complementar = vx::captionLabel(dbedtVlr_Tot_ICMS_Complementar);
        dbedtVlr_Tot_IPI_Complementar = campo(ipiCompl, "dbedtVlr_Tot_IPI_Complementar");
        lblVlr_Tot_IPI_Complementar = vx::captionLabel(dbedtVlr_Tot_IPI_Complementar);
        dbedtValor_Total_Desconto = campo(totalDesconto, "dbedtValor_Total_Desconto");
        dbedtValor_Total_Acrescimo = campo(totalAcrescimo, "dbedtValor_Total_Acrescimo");
        campo(totalIPI, "dbedtValor_Total_IPI");
        campo(totalICMS, "dbedtValor_Total_ICMS");
        campo(total, "dbedtValor_Total_Pedido_Compra");
        t.stretch();
    }

    // ---- Items ----
    vx::declareFields(cdsCO_Pedido_Item, {{"ID_Pedido_Compra", "Pedido", FT::Integer},
                                          {"ID_Pedido_Compra_Item", "Item", FT::Integer},
                                          {"Codigo_Unidade", "Unid.", FT::String, 3},
                                          {"Quantidade_Pedido", "Qtde Pedido", FT::BCD, 18},
                                          {"Preco_Pedido", "Preço Unit.", FT::BCD, 18},
                                          {"ID_Produto", "Cód. Produto", FT::Integer},
                                          {"Data_Previsao_Entrega", "Prev. Entrega", FT::DateTime},
                                          {"Aliquota_IPI_CO_Pedido", "% IPI", FT::BCD, 6},
                                          {"Aliquota_ICMS_CO_Pedido", "% ICMS", FT::BCD, 6},
                                          {"Perc_Desconto_Pedido", "% Desconto", FT::BCD, 6},
                                          {"Vlr_Desconto_Pedido", "Vlr. Desconto", FT::BCD, 18},
                                          {"ID_CO_Status_Pedido_Item", "Cód. Status", FT::Integer},
                                          {"Descr_Compl_Item_PedCompra", "Descrição Complementar", FT::String, 200},
                                          {"Reducao_ICMS_CO_Pedido", "% Redução ICMS", FT::BCD, 6},
                                          {"Qtde_Recebida_Pedido", "Qtde Recebida", FT::BCD, 18},
                                          {"Descr_CO_Status_Pedido_Item", "Status", FT::String, 50},
                                          {"ID_Cotacao", "Cotação", FT::Integer},
                                          {"Cod_Tipo_Revestimento", "Revestimento", FT::String, 10},
                                          {"Descricao_Produto", "Produto", FT::String, 400}});
    // The declaration above gives a single size per field, so digits and decimals are set here.
    // Prices keep 6 decimals but show 2: 1.250000 appears as 1.25, and a price that differs from
    // it only in the fifth decimal looks the same in the grid.
    for (const auto &[nome, precisao, escala, formato] : std::initializer_list<std::tuple<const char *, int, int, const char *>>{
             {"Quantidade_Pedido", 18, 3, "##0.000"}, {"Preco_Pedido", 18, 6, "##0.00"}, {"Qtde_Recebida_Pedido", 18, 3, "##0.000"},
             {"Vlr_Desconto_Pedido", 18, 2, "#,##0.00"}, {"Aliquota_IPI_CO_Pedido", 6, 2, "0.##"}, {"Aliquota_ICMS_CO_Pedido", 6, 2, "0.##"},
             {"Perc_Desconto_Pedido", 7, 3, "0.##"}, {"Reducao_ICMS_CO_Pedido", 6, 2, "0.##"}}) {
        vx::Field *f = cdsCO_Pedido_Item.fieldByName(QString::fromLatin1(nome));
        f->setPrecision(precisao, escala);
        f->setDisplayFormat(QString::fromLatin1(formato));
    }
    cdsCO_Pedido_Item.fieldByName(QStringLiteral("Data_Previsao_Entrega"))->setDisplayFormat(QStringLiteral("dd/mm/yyyy"));
    cdsCO_Pedido_Item.bind(frmMain->Conexao(), QStringLiteral("SCO"), QStringLiteral("dspCO_Pedido_Item"));
    dsCO_Pedido_Item.setDataSet(&cdsCO_Pedido_Item);
    // The complementary description starts hidden, as the product column already ends with it. For
    // service orders Aplicar_Layout_do_Tipo swaps them: it shows this column and hides product and
    // unit.
    gridItens->setColumns({{.fieldName = QStringLiteral("ID_Pedido_Compra_Item"), .title = QStringLiteral("Item"), .width = 40},
                           {.fieldName = QStringLiteral("Descricao_Produto"), .width = 300},
                           {.fieldName = QStringLiteral("Descr_Compl_Item_PedCompra"), .width = 300, .visible = false},
                           {.fieldName = QStringLiteral("Quantidade_Pedido"), .width = 90},
                           {.fieldName = QStringLiteral("Codigo_Unidade"), .width = 40},
                           {.fieldName = QStringLiteral("Preco_Pedido"), .width = 90},
                           {.fieldName = QStringLiteral("Data_Previsao_Entrega"), .width = 90},
                           {.fieldName = QStringLiteral("Descr_CO_Status_Pedido_Item"), .width = 110},
                           {.fieldName = QStringLiteral("Qtde_Recebida_Pedido"), .width = 90},
                           {.fieldName = QStringLiteral("Cod_Tipo_Revestimento"), .width = 80}});
    // Takes the status from the row being painted, not from the current record, so rows of
    // different status keep their own colours. Status 2 is the settled one; other values, a null
    // included, are painted as pending. Black text is set for both backgrounds.
    gridItens->onCellStyle = [this](const vx::DBGridCell &cell, vx::DBGridCellStyle &estilo) {
        estilo.foreground = Qt::black;
        estilo.background =
            gridItens->valueAt(cell.row, QStringLiteral("ID_CO_Status_Pedido_Item")).toInt() == 2 ? kPC_Cor_Liquidado : kPC_Cor_Pendente;
    };

    // ---- Receipts ----
    vx::declareFields(cdsNF_Recebidas, {{"Nota_Fiscal_Receb", "Nº NF", FT::Integer},
                                        {"Serie_Nota_Fiscal_Receb", "Série NF", FT::String, 5},
                                        {"Data_Entrada_NF_Receb", "Data Entrada", FT::DateTime},
                                        {"Valor_Total_NF_Receb", "Valor Total", FT::BCD, 18},
                                        {"Razao_Social", "Fornecedor", FT::String, 60}});
    cdsNF_Recebidas.fieldByName(QStringLiteral("Valor_Total_NF_Receb"))->setPrecision(18, 2);
    cdsNF_Recebidas.fieldByName(QStringLiteral("Valor_Total_NF_Receb"))->setDisplayFormat(QStringLiteral("##0.00"));
    cdsNF_Recebidas.bind(frmMain->Conexao(), QStringLiteral("SCO"), QStringLiteral("dspCO_Recebimento"));
    dsNF_Recebidas.setDataSet(&cdsNF_Recebidas);

    // ---- Header editing ----
    const std::initializer_list<std::pair<QToolButton *, void (TfrmCO_Pedido::*)()>> buscas = {
        {btnProcura_Fornecedor, &TfrmCO_Pedido::btnProcura_FornecedorClick},
        {btnProcura_Terceiro_Entrega, &TfrmCO_Pedido::btnProcura_Terceiro_EntregaClick},
        {btnProcura_Condicao_Pagamento, &TfrmCO_Pedido::btnProcura_Condicao_PagamentoClick},
        {btnProcura_Transportadora, &TfrmCO_Pedido::btnProcura_TransportadoraClick},
        {btnProcura_Troca, &TfrmCO_Pedido::btnProcura_TrocaClick},
        {btnProcura_Outro_Responsavel, &TfrmCO_Pedido::btnProcura_Outro_ResponsavelClick}};
    // The init-capture copies the member pointer into the handler, since the loop's binding no
    // longer exists when the button is clicked.
    for (const auto &[botao, acao] : buscas)
        vx::onClick(botao, [this, acao = acao] { (this->*acao)(); });
    // Two hooks lead to the layout. The combo's handler also resets what depends on the type, such
    // as the exchange and the notes; the field's own hook below adjusts just the layout, and stays
    // quiet while the list is being reopened.
    dblkpID_CO_Tipo_Pedido->onChange = [this] { dblkpID_CO_Tipo_PedidoChange(); };
    tipo->onChange = [this](vx::Field &) {
        if (!Reabrindo_)
            Aplicar_Layout_do_Tipo();
    };
    // The status combo is not among the controls Habilitar_Edicao opens, so it serves as a
    // display. The status itself is written by btnIncluirClick on insertion.
    dblkpID_Status_Pedido_Compra->setEnabled(false);
    Habilitar_Edicao(false);

    // ---- Creation ----
    Comportamento_Habilitar_Inclusao_Pedido_Compra_Material_Produtivo = frmMain->Verificar_Comportamento_Entidade(vx::domain::Comportamento::Incluir_Pedidos_de_Compra, false);
    // Both rights are read once, when the window is built. The first allows insertion and the
    // editing of other buyers' productive orders; this one keeps the linked sales orders button
    // visible after the order has left status 1.
    Comportamento_Vincular_Pedido_Finalizado = frmMain->Verificar_Comportamento_Entidade(vx::domain::Comportamento::Vincular_PV_a_PC_Finalizado, false);
    // Moving to another order refreshes the whole window, which costs several queries. During a
    // reopening the cursor may move more than once, so the flag holds the refresh back until the
    // reopening method asks for it.
    cdsCO_Pedido.afterScroll = [this](vx::ClientDataSet &) {
        if (!Reabrindo_)
            Mostrar_Pedido_Atual();
    };
    Atalhos_Somente_Habilitados = true;
    btnImprimir->setVisible(true); // the base listing of the orders
    // The first opening happens before the window is shown. FormShow does the first refresh, so
    // the scroll handler stays muted here.
    Reabrindo_ = true;
    Abrir_Cadastro(QStringLiteral("SCO"), QStringLiteral("dspCO_Pedido"), Sentenca_Base());
    Reabrindo_ = false;
}

// The orders waiting for the user: his own not finalised or waiting for approval, and those
// he approves.
QString TfrmCO_Pedido::Sentenca_Base() const
{
    // The parentheses around the two user conditions keep the company test in force for both. The
    // number of the user fills both places marked %2. Status 1 is an order not yet finalised and 2
    // one waiting for approval, so an approver does not see another buyer's order at 1.
    return QStringLiteral("Select *  From CO_Pedido  Where ID_Empresa = %1"
                          "    and ((ID_Resp_Incl_Pedido_Compra = %2 and ID_Status_Pedido_Compra in (1, 2))"
                          "      or (ID_Responsavel_Aquisicao = %2 and ID_Status_Pedido_Compra = 2))")
        .arg(vx::sqlNumber(frmMain->Empresa_Atual), vx::sqlNumber(frmMain->Entidade_Atual));
}

// ---- Handlers ----

void TfrmCO_Pedido::FormShow()
{
    // The opener hands the order over as a window property. It has to reach the member before the
    // test below, where 0 stands for the ordinary list.
    vx::takeProperty(this, "ID_Pedido_Compra", ID_Pedido_Compra);
    TfrmPadraoCadastro::FormShow();
    if (ID_Pedido_Compra > 0) {
        // An order opened by number is shown whatever its company or user; the list keeps
        // only it until a filter is run.
        Reabrindo_ = true;
        Reabrir_Tabela(cdsCO_Pedido, QStringLiteral("Select *  From CO_Pedido  Where ID_Pedido_Compra = ") + vx::sqlNumber(ID_Pedido_Compra));
        Reabrindo_ = false;
    }
    vx::moveNearTop(this, 30);
    // Needed in both cases: the scroll handler was muted during the opening in the constructor and
    // during the reopening above.
    Mostrar_Pedido_Atual();
}

// Called with true when the window returns to browsing and with false when editing begins.
// Finalising comes back by itself, but the approval buttons do not: whether they apply depends on
// the order, which Habilitar_Botoes_Aprovacao judges at the next refresh.
void TfrmCO_Pedido::Navegar(bool Yesno)
{
    TfrmPadraoCadastro::Navegar(Yesno);
    btnFinalizar->setEnabled(Yesno); // the workflow acts on a browsed order only
    if (!Yesno)
        for (QPushButton *b : {btnAprova_Pedido, btnReprova_Pedido, btnDevolver_ao_Remetente})
            b->setEnabled(false);
}

// Gives 0 for a closed or empty data set and for a null column, so callers need no test of their
// own but cannot tell null from a stored 0. While editing it reads the record being edited, which
// lets the checks before a save see the new values. An unknown column name is not caught here.
int TfrmCO_Pedido::Campo_Pedido(const char *Coluna) const
{
    if (!cdsCO_Pedido.active() || cdsCO_Pedido.isEmpty())
        return 0;
    const vx::Field *f = cdsCO_Pedido.fieldByName(QString::fromLatin1(Coluna));
    return f->isNull() ? 0 : int(f->asInteger());
}

// The counterpart of Campo_Pedido: a value of 0 or less becomes null, so an optional reference
// such as ID_Troca is left empty instead of pointing at number 0. The record must be in insertion
// or editing.
void TfrmCO_Pedido::Definir_Campo(const char *Coluna, qint64 Valor)
{
    vx::Field *f = cdsCO_Pedido.fieldByName(QString::fromLatin1(Coluna));
    if (Valor > 0)
        f->setAsInteger(Valor);
    else
        f->clear();
}

// Starts an order and fills what the user does not type: company, delivery party, approver, buyer,
// moment and status. The names in the boxes are set alongside the numbers, because an order not
// yet saved has no row from which Preencher_Nomes could read them.
void TfrmCO_Pedido::btnIncluirClick()
{
    if (!Comportamento_Habilitar_Inclusao_Pedido_Compra_Material_Produtivo) {
        vx::information(QStringLiteral("Você não tem habilitação para inclusão de Pedidos de Compra!"));
        return;
    }
    // Set before the base class inserts, because the insertion can trigger handlers that ask for
    // it. If the base class did not reach the insert state, the flag is taken back, or the next
    // edit would be treated as an insertion.
    Solicitacao_Incluir = true;
    TfrmPadraoCadastro::btnIncluirClick();
    if (cdsCO_Pedido.state() != vx::DataSetState::Insert) {
        Solicitacao_Incluir = false;
        return;
    }
    Definir_Campo("ID_Empresa", frmMain->Empresa_Atual);
    // The goods go to the current company unless another delivery party is chosen; its name is put
    // in the box further down.
    Definir_Campo("ID_Terceiro_Entrega", Retornar_Terceiro_Empresa_Atual());
    Limpar_Nomes();
    Habilitar_Edicao(true);
    // The approver is the user's superior, when he has one.
    const Vetor_Dinamico_Padrao superior = Select_Generico_Linha_Geral(
        QStringLiteral("Select Descricao_Entidade, ID_Entidade, Login_Entidade, Possui_Correio_Interno, Endereco_Email_Externo"
                       "  From CA_Entidade  Where ID_Entidade = (Select ID_Entidade_Pai From CA_Entidade Where ID_Entidade = %1)")
            .arg(vx::sqlNumber(frmMain->Entidade_Atual)));
    // A user without a superior yields no row. The approver then stays empty, and can be chosen
    // with its search button, which an insertion enables.
    if (superior.size() >= 2) {
        edtResponsavel_Aquisicao->setText(superior[0].trimmed());
        Definir_Campo("ID_Responsavel_Aquisicao", pcInteiro(superior[1]));
    }
    edtComprador->setText(frmMain->Nome_Entidade_Atual);
    edtTerceiro_Entrega->setText(frmMain->Nome_Empresa_Atual);
    const QDateTime agora = Agora_em_Segundos();
    cdsCO_Pedido.fieldByName(QStringLiteral("Data_Incl_Pedido_Compra"))->setAsDateTime(agora);
    Definir_Campo("ID_Resp_Incl_Pedido_Compra", frmMain->Entidade_Atual);
    // Status 1 means not finalised. It leaves the type open to change in later edits and, for
    // productive and service orders, is the one status in which btnExcluirClick lets them be
    // deleted.
    Definir_Campo("ID_Status_Pedido_Compra", 1);
    // In insertion this empties the item grid, since the new order's number reads as 0, and
    // applies the layout for a type not chosen yet. The names just filled in are left alone.
    Mostrar_Pedido_Atual();
    // Comes last because Habilitar_Edicao has put the focus on the delivery party's search, while
    // a new order begins with its type.
    dblkpID_CO_Tipo_Pedido->setFocus();
}

// Refuses in a fixed order, so the user gets the first reason that applies: type 11, then status 4
// to 6, then the user's right. Orders in status 1, 2 and 3 can pass, and a change to an approved
// one, status 3, raises a notice in btnconfirmarClick.
void TfrmCO_Pedido::btnAlterarClick()
{
    if (!cdsCO_Pedido.active() || cdsCO_Pedido.isEmpty())
        return;
    const int tipo = Campo_Pedido("ID_CO_Tipo_Pedido");
    const int status = Campo_Pedido("ID_Status_Pedido_Compra");
    if (tipo == 11) {
        vx::information(QStringLiteral("Pedido não pode ser alterado!"));
        return;
    }
    if (status >= 4 && status <= 6) {
        vx::information(QStringLiteral("Pedido em status que impede alteração!"));
        return;
    }
    const bool criador = Campo_Pedido("ID_Resp_Incl_Pedido_Compra") == frmMain->Entidade_Atual;
    // The buyer who entered the order may edit it whatever its type. Someone else needs the
    // insertion right and an order of a productive type; with the right but a service order that
    // is not also productive, the edit is refused.
    if (!criador && !(Comportamento_Habilitar_Inclusao_Pedido_Compra_Material_Produtivo && Tipo_Pedido_Produtivo(tipo))) {
        vx::information(QStringLiteral("Alteração de Pedido de Compra não permitida para o usuário atual!"));
        return;
    }
    // Must run before editing starts: these are the values the confirmation compares with, and the
    // texts in combos and boxes still belong to the stored order.
    Guardar_Valores_Atuais_Pedido();
    TfrmPadraoCadastro::btnAlterarClick();
    // The base class may decline the edit. The controls are then left closed, as there is no
    // record to write to.
    if (cdsCO_Pedido.state() != vx::DataSetState::Edit)
        return;
    Habilitar_Edicao(true);
}

// The controls an edit opens, by the order's type and status (closed again by confirm and cancel).
void TfrmCO_Pedido::Habilitar_Edicao(bool Editando)
{
    // Closing everything first makes the result depend on the current order alone and not on what
    // an earlier edit left open.
    for (QWidget *w : std::initializer_list<QWidget *>{dblkpID_CO_Tipo_Pedido, dblkpID_Tipo_Transporte, dblkpID_Origem_Compra,
                                                         btnProcura_Fornecedor, btnProcura_Terceiro_Entrega, btnProcura_Transportadora,
                                                         btnProcura_Condicao_Pagamento, btnProcura_Troca, btnProcura_Outro_Responsavel})
        w->setEnabled(false);
    if (!Editando)
        return;
    const int tipo = Campo_Pedido("ID_CO_Tipo_Pedido");
    // Once an order has left status 1 its type is fixed, as the later steps were decided on it. A
    // new order can still choose.
    dblkpID_CO_Tipo_Pedido->setEnabled(Solicitacao_Incluir || Campo_Pedido("ID_Status_Pedido_Compra") == 1);
    for (QWidget *w : std::initializer_list<QWidget *>{btnProcura_Transportadora, btnProcura_Terceiro_Entrega, dblkpID_Tipo_Transporte,
                                                         dblkpID_Origem_Compra, btnProcura_Outro_Responsavel})
        w->setEnabled(true);
    // Some types come with a supplier that may not be changed later, and the payment condition
    // follows the same rule. During an insertion both stay open, whatever the type.
    btnProcura_Condicao_Pagamento->setEnabled(Solicitacao_Incluir || !Tipo_Pedido_Fornecedor_Fixo(tipo));
    btnProcura_Fornecedor->setEnabled(Solicitacao_Incluir || !Tipo_Pedido_Fornecedor_Fixo(tipo));
    // Reopens both searches for a productive order as long as nothing of it was received. The
    // count on the server is the last condition, so it runs just for existing orders of a
    // productive type.
    if (!Solicitacao_Incluir && Tipo_Pedido_Produtivo(tipo) && !Existem_Itens_Recebidos()) {
        btnProcura_Fornecedor->setEnabled(true);
        btnProcura_Condicao_Pagamento->setEnabled(true);
    }
    btnProcura_Troca->setEnabled(Tipo_Pedido_Troca(tipo));
    Preencher_Tipos_de_Pedido();
    btnProcura_Terceiro_Entrega->setFocus();
}

// Asks the server rather than the item grid, so quantities received since the order was shown are
// counted too. One item with a received quantity above 0 is enough.
bool TfrmCO_Pedido::Existem_Itens_Recebidos()
{
    const QString n = Select_Generico_Valor_SCO(
        QStringLiteral("Select Count(*)  From CO_Pedido_Item  Where ID_Pedido_Compra = %1    and Qtde_Recebida_Pedido > 0")
            .arg(vx::sqlNumber(Campo_Pedido("ID_Pedido_Compra"))));
    return pcInteiro(n) > 0;
}

// The types the combo offers in the situation at hand: those listed in the first list, but
// none of the second.
void TfrmCO_Pedido::Preencher_Tipos_de_Pedido()
{
    // These defaults filter nothing by themselves: "ID_CO_Tipo_Pedido In (ID_CO_Tipo_Pedido)"
    // holds for each row, and "Not In (0)" excludes no type but a 0. A branch below replaces one
    // of the two and leaves the other neutral; an insertion, for instance, keeps the first and
    // excludes seven types.
    QString somente = QStringLiteral("ID_CO_Tipo_Pedido"), exceto = QStringLiteral("0");
    const int tipo = Campo_Pedido("ID_CO_Tipo_Pedido");
    // The flag is used up by one call. After a cancel the list is not narrowed by situation, so
    // the combo can again show the type the order had before the edit, and the next call goes back
    // to the ordinary choice.
    if (Solicitacao_Cancelar)
        Solicitacao_Cancelar = false;
    else if (Solicitacao_Incluir)
        exceto = QStringLiteral("5, 6, 9, 10, 11, 13, 14");
    else if (Tipo_Pedido_Fornecedor_Fixo(tipo))
        somente = QStringLiteral("5, 10, 12, 13, 14, 15");
    else if (Tipo_Pedido_Servico(tipo))
        somente = QStringLiteral("6, 9, 16");
    else
        exceto = QStringLiteral("5, 6, 9, 10, 11, 13, 14, 16");
    // The available types of the company remain the outer limit in each situation. For a service
    // order this leaves those among 6, 9 and 16 that are marked as available, sorted by
    // description.
    Reabrir_Tabela(cdsTipo_Pedido,
                   QStringLiteral("Select ID_CO_Tipo_Pedido, Descricao_CO_Tipo_Pedido  From CO_Tipo_Pedido  Where ID_Empresa = %1"
                                  "    and CO_Tipo_Pedido_Disponivel = 'S'    and ID_CO_Tipo_Pedido In (%2)"
                                  "    and ID_CO_Tipo_Pedido Not In (%3)  Order By Descricao_CO_Tipo_Pedido")
                       .arg(vx::sqlNumber(frmMain->Empresa_Atual), somente, exceto));
}

// Pairs each reference with the text on screen, so that a notice can name the old and the new
// value without further queries. Combos and boxes must therefore show the current order when this
// runs. Null amounts become 0.0, so null and 0 compare as equal in Difere_de.
TValores_Atuais_Pedido TfrmCO_Pedido::Valores_do_Pedido() const
{
    const auto numero = [this](const char *coluna) {
        const vx::Field *f = cdsCO_Pedido.fieldByName(QString::fromLatin1(coluna));
        return f->isNull() ? 0.0 : f->asFloat();
    };
    TValores_Atuais_Pedido v;
    v.ID_CO_Tipo_Pedido = Campo_Pedido("ID_CO_Tipo_Pedido");
    v.Descricao_ID_CO_Tipo_Pedido = dblkpID_CO_Tipo_Pedido->currentText();
    v.ID_Origem_Compra = Campo_Pedido("ID_Origem_Compra");
    v.Descricao_ID_Origem_Compra = dblkpID_Origem_Compra->currentText();
    v.ID_Terceiro = Campo_Pedido("ID_Terceiro");
    v.Descricao_ID_Terceiro = edtFornecedor->text();
    v.ID_Terceiro_Entrega = Campo_Pedido("ID_Terceiro_Entrega");
    v.Descricao_ID_Terceiro_Entrega = edtTerceiro_Entrega->text();
    v.ID_Transportadora = Campo_Pedido("ID_Transportadora");
    v.Descricao_ID_Transportadora = edtTransportadora->text();
    v.ID_Tipo_Transporte = Campo_Pedido("ID_Tipo_Transporte");
    v.Descricao_ID_Tipo_Transporte = dblkpID_Tipo_Transporte->currentText();
    v.ID_Condicao_Pagamento = Campo_Pedido("ID_Condicao_Pagamento");
    v.Descricao_ID_Condicao_Pagamento = edtCondicao_Pagamento->text();
    v.Perc_Despesa_Financeira = numero("Perc_Despesa_Financeira");
    v.Vlr_Tot_ICMS_Complementar = numero("Vlr_Tot_ICMS_Complementar");
    v.Vlr_Tot_IPI_Complementar = numero("Vlr_Tot_IPI_Complementar");
    v.CO_Pedido_Observacao = cdsCO_Pedido.fieldByName(QStringLiteral("CO_Pedido_Observacao"))->asString();
    return v;
}

void TfrmCO_Pedido::Guardar_Valores_Atuais_Pedido()
{
    Valores_Atuais_Pedido = Valores_do_Pedido();
}

// Counts the items whose quotation is still on file: the join drops items without one as well as
// items that point to a missing quotation. btnconfirmarClick uses it to decide whether an order of
// type 15 may have a payment condition.
int TfrmCO_Pedido::Quantidade_Itens_de_Cotacao()
{
    const QString n = Select_Generico_Valor_SCO(
        QStringLiteral("Select Count(*)  From CO_Pedido_Item I, CO_Cotacao C  Where I.ID_Pedido_Compra = %1    and C.ID_Cotacao = I.ID_Cotacao")
            .arg(vx::sqlNumber(Campo_Pedido("ID_Pedido_Compra"))));
    return pcInteiro(n);
}

// Origin 1 is open to any supplier and needs no query. For the others the supplier must have an
// entry for that origin that has no expiry date or has not expired. An origin left empty is looked
// up as 0.
bool TfrmCO_Pedido::Verificar_Origem_Disponivel()
{
    const int origem = Campo_Pedido("ID_Origem_Compra");
    if (origem == 1)
        return true;
    // Not earlier than today, written as later than yesterday's midnight: a date stored with or
    // without its time of day compares alike.
    const QString n = Select_Generico_Valor_Geral(
        QStringLiteral("Select Count(*)  From PG_Origem_Compra_Terceiro  Where ID_Origem_Compra = %1    and ID_Terceiro = %2"
                       "    and (Data_Expiracao Is Null or Data_Expiracao > %3)")
            .arg(vx::sqlNumber(origem), vx::sqlNumber(Campo_Pedido("ID_Terceiro")), vx::sqlDate(vx::today().addDays(-1))));
    return pcInteiro(n) > 0;
}

// Checks the order, writes the notice if an approved one changed, saves through the base class,
// and afterwards sends the notice and refreshes. A return before the save leaves the record in
// editing with the user's values, so the problem can be corrected and confirmed again.
void TfrmCO_Pedido::btnconfirmarClick()
{
    // Cleared first, because it is the sign, read after the base class has run, that the save went
    // through; a value left from an earlier save would pass for success.
    Atualizacao_OK = false;
    // The control with the focus may still hold text that has not reached its field, and the
    // checks below read fields.
    if (!cdsCO_Pedido.active() || !Gravar_Controle_Atual())
        return;
    // Kept now because the data set leaves the insert state with the save, and the steps after it
    // still need to know.
    const bool novo = cdsCO_Pedido.state() == vx::DataSetState::Insert;
    const int tipo = Campo_Pedido("ID_CO_Tipo_Pedido");
    const int condicao = Campo_Pedido("ID_Condicao_Pagamento");
    vx::Field *fCondicao = cdsCO_Pedido.fieldByName(QStringLiteral("ID_Condicao_Pagamento"));
    // A complementary order may have a payment condition if it carries IPI. With ICMS 50.00 and
    // IPI empty or 0 it is refused; with IPI 10.00 it passes, except for type 16, which the inner
    // check stops.
    if (Tipo_Pedido_Complementar(tipo) && condicao > 0) {
        const vx::Field *ipi = cdsCO_Pedido.fieldByName(QStringLiteral("Vlr_Tot_IPI_Complementar"));
        if (ipi->isNull() || ipi->asDecimal() <= vx::Decimal()) {
            vx::information(QStringLiteral("Não é permitido informar Condição de Pagamento para pedidos complementares somente de ICMS!"));
            return;
        }
        if (tipo == 16) {
            vx::information(QStringLiteral("Não é permitido criar pedidos de compra complementares de IPI para Serviços de Transporte!"));
            return;
        }
    }
    const int origem = Campo_Pedido("ID_Origem_Compra");
    // Origins 3 and 5 are the import ones according to the message, and they go with type 1 alone.
    // An order of type 2 with origin 3 stops here.
    if ((origem == 3 || origem == 5) && tipo != 1) {
        vx::information(QStringLiteral(
            "Somente é possível setar a Origem da Compra como \"Importação\" para pedidos de compra de Materiais Produtivos!!!"));
        return;
    }
    // An order of type 15 without items from a quotation must have no payment condition, so the
    // field's required mark has to go or the save would be blocked. The next
    // Aplicar_Layout_do_Tipo sets the mark again by type.
    if (tipo == 15 && Quantidade_Itens_de_Cotacao() == 0) {
        if (condicao > 0) {
            vx::information(QStringLiteral(
                "Não é permitido informar Condição de Pagamento para pedidos de beneficiamento externo de materiais improdutivos sem cotação!"));
            return;
        }
        fCondicao->setRequired(false);
    }
    if (!Verificar_Origem_Disponivel()) {
        vx::information(QStringLiteral("Origem da Compra não disponível para este Fornecedor. Contatar Depto. Fiscal!"));
        return;
    }
    // The notice of a change to an approved order is written before the save and goes out
    // only once the change was saved.
    TAviso_Pedido_Compra aviso;
    // Taken before the save, so that the command and the reopening below address this order
    // wherever the cursor stands by then.
    const int pedido = Campo_Pedido("ID_Pedido_Compra");
    // Status 3 is the approved one. The comparison uses the values stored by btnAlterarClick, so
    // confirming an approved order without a change that Difere_de sees sends no notice and leaves
    // its approval alone.
    if (!novo && Campo_Pedido("ID_Status_Pedido_Compra") == 3 && Valores_do_Pedido().Difere_de(Valores_Atuais_Pedido)) {
        aviso = Escrever_Aviso_Alteracao_Aprovada(this, pedido, Texto_Alteracoes_Pedido(), Campo_Pedido("ID_Responsavel_Aquisicao"),
                                                  edtResponsavel_Aquisicao->text());
        // A notice that was not written stops the save too: an approved order is not changed
        // without telling its approver.
        if (!aviso.Escrito)
            return;
    }
    TfrmPadraoCadastro::btnconfirmarClick();
    if (!Atualizacao_OK)
        return;
    if (aviso.Escrito) {
        // A changed approval no longer holds, so after the notice the server is asked to return
        // the order to its sender. If it refuses, the change is already saved: the reason is shown
        // and the list reopened, so the screen has the order as the server holds it.
        aviso.Entregar();
        QDomDocument comando;
        Criar_Raiz_XML(comando, QStringLiteral("devolver_pedido_ao_remetente"));
        Adicionar_Elemento_XML(comando, QStringLiteral("id_pedido_compra"), QString::number(pedido));
        const Resposta_Comando r = Executar_Comando(Enviar_Comando_SCO, comando);
        if (!r.Aceito())
            vx::information(r.Recusa);
        Reabrir_Lista_de_Pedidos(pedido);
    }
    Habilitar_Edicao(false);
    if (novo) {
        Solicitacao_Incluir = false;
        // After an insertion the list goes back to its standard query, and the 0 makes the
        // reopening stop on the last row instead of looking for a number.
        Sentenca_SQL_Atual = Sentenca_SQL_Padrao;
        Reabrir_Lista_de_Pedidos(0);
    }
    // The edit is over, so the type list has to match the order now shown and no longer the
    // insertion.
    Preencher_Tipos_de_Pedido();
    Mostrar_Pedido_Atual();
}

// The insertion flag is dropped first, since the calls after it depend on it. The boxes are not
// bound to the fields and would keep names chosen in the abandoned edit, so they are emptied and
// read again from the stored order.
void TfrmCO_Pedido::btnCancelarClick()
{
    TfrmPadraoCadastro::btnCancelarClick();
    Solicitacao_Incluir = false;
    Limpar_Nomes();
    Habilitar_Edicao(false);
    Preencher_Nomes();
    // Set directly before the one call that consumes it, so that it cannot affect a later refill
    // of the type list.
    Solicitacao_Cancelar = true;
    Preencher_Tipos_de_Pedido();
    Mostrar_Pedido_Atual();
}

// Checks run from the order's own data to the queries, and the first that fails ends the deletion.
// What passes is deleted in one of two ways: by the base class, or, if an item came from a
// quotation, by a server command.
void TfrmCO_Pedido::btnExcluirClick()
{
    if (!cdsCO_Pedido.active() || cdsCO_Pedido.isEmpty())
        return;
    const int tipo = Campo_Pedido("ID_CO_Tipo_Pedido");
    const int status = Campo_Pedido("ID_Status_Pedido_Compra");
    const int pedido = Campo_Pedido("ID_Pedido_Compra");
    // Productive and service orders can be deleted in status 1 alone. Other types are not stopped
    // here: one of them in status 2 goes on to the checks of received items and of status 4 or 6.
    if ((Tipo_Pedido_Produtivo(tipo) || Tipo_Pedido_Servico(tipo)) && status != 1) {
        vx::information(QStringLiteral("Pedido de Compra em Status que impede sua exclusão"));
        return;
    }
    if (tipo == 11) {
        vx::information(QStringLiteral("A Exclusão de pedidos de compra de beneficiamento não é permitida!"));
        return;
    }
    // Looks at items in status 1 and 2 with a received quantity; a single one blocks the deletion.
    const QString recebidos = Select_Generico_Valor_SCO(
        QStringLiteral("Select Count(*)  From CO_Pedido_Item  Where ID_Pedido_Compra = %1    and ID_CO_Status_Pedido_Item in (1, 2)"
                       "    and Qtde_Recebida_Pedido > 0")
            .arg(vx::sqlNumber(pedido)));
    if (pcInteiro(recebidos) > 0) {
        vx::information(QStringLiteral("Exclusão não permitida, existem itens do Pedido de Compra que já foram recebidos"));
        return;
    }
    if (status == 4 || status == 6) {
        vx::information(QStringLiteral("Status do Pedido de Compra não permite a sua exclusão"));
        return;
    }
    // Any item from a quotation sends the whole order back through the quotation, which must
    // not stay approved without its orders.
    const QString cotacao = Select_Generico_Valor_SCO(
        QStringLiteral("Select Count(*)  From CO_Pedido_Item  Where ID_Pedido_Compra = %1    and ID_Cotacao > 0").arg(vx::sqlNumber(pedido)));
    if (pcInteiro(cotacao) == 0) {
        TfrmPadraoCadastro::btnExcluirClick();
        Mostrar_Pedido_Atual();
        return;
    }
    if (!vx::confirm(QStringLiteral("Com a Exclusão deste Pedido de Compra, a cotação voltará para o Status de Não Finalizada, e as "
                                    "aprovações efetuadas serão canceladas! Confirma a operação ?")))
        return;
    // The server does the deletion and the quotation's return as one command, instead of the
    // window deleting rows itself. The inner block closes the waiting message before a refusal is
    // shown.
    QDomDocument comando;
    Criar_Raiz_XML(comando, QStringLiteral("excluir_co_pedido_proveniente_de_cotacao"));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_pedido_compra"), QString::number(pedido));
    Resposta_Comando r;
    {
        Mensagem_Aguarde aguarde;
        r = Executar_Comando(Enviar_Comando_SCO, comando);
    }
    if (!r.Aceito())
        vx::information(r.Recusa);
    // Runs after success and refusal alike. After a refusal the same order is found again by its
    // number.
    Sentenca_SQL_Atual = Sentenca_SQL_Padrao;
    Reabrir_Lista_de_Pedidos(pedido);
}

// The search window gets its settings before it is shown and hands back a flag and a query text.
// Without the flag the present list stays untouched, so closing the search changes nothing.
void TfrmCO_Pedido::btnFiltrarClick()
{
    bool novoFiltro = false;
    QString sentenca;
    vx::WindowRegistry::instance().open(
        QStringLiteral("TfrmProcura_CO_Pedido"), this,
        [this](QWidget &janela) {
            janela.setProperty("Pedido_Compra_Material_Produtivo", Comportamento_Habilitar_Inclusao_Pedido_Compra_Material_Produtivo);
            janela.setProperty("Mostrar_Arvore", false);
            janela.setProperty("Emissao_Pedido", false);
        },
        [&](QWidget &janela) {
            novoFiltro = janela.property("Faz_Novo_Filtro").toBool();
            sentenca = janela.property("Sentenca_SQL").toString();
        });
    if (!novoFiltro)
        return;
    // A blank text is replaced by a query for company 0, so the list is opened with a valid
    // statement. It also has a Where, which Manter_Pedido_na_Lista needs for the condition it
    // appends.
    Sentenca_SQL_Padrao = sentenca.trimmed().isEmpty() ? QStringLiteral("Select *  From CO_Pedido  Where ID_Empresa = 0") : sentenca;
    Sentenca_SQL_Atual = Sentenca_SQL_Padrao;
    Reabrindo_ = true;
    Reabrir_Tabela(cdsCO_Pedido, Sentenca_SQL_Padrao);
    Reabrindo_ = false;
    Mostrar_Pedido_Atual();
}

// ---- Pickers ----

// Opens a picker with its inputs; a chosen entry (id above 0) goes to the field, its text to the box.
void TfrmCO_Pedido::Escolher(const QString &Janela, const std::function<void(QWidget &)> &Entradas, const char *Saida_ID,
                             const char *Saida_Texto, const char *Campo, QLineEdit *Caixa)
{
    // The search buttons are disabled outside an edit, but the handlers can be called in other
    // ways, and writing a field needs a record in editing.
    if (!Editando())
        return;
    qint64 escolhido = 0;
    QString texto;
    vx::WindowRegistry::instance().open(
        Janela, this, Entradas,
        [&](QWidget &j) {
            // The answers are read in the callback, while the picker still exists, into variables
            // that outlive it.
            escolhido = j.property(Saida_ID).toLongLong();
            texto = j.property(Saida_Texto).toString();
        });
    if (escolhido <= 0)
        return;
    // Number and text are set together, because the box is not bound to the field and would go on
    // showing the previous name.
    Definir_Campo(Campo, escolhido);
    Caixa->setText(texto);
}

void TfrmCO_Pedido::btnProcura_FornecedorClick()
{
    if (!Editando())
        return;
    // The officer of non-productive purchases picks among their suppliers only.
    const int improdutivo = pcInteiro(Select_Generico_Valor_SCO(
        QStringLiteral("Select ID_Resp_Compra_Improdutiva  From CO_Parametro  Where ID_Empresa = ") + vx::sqlNumber(frmMain->Empresa_Atual)));
    // The test for above 0 keeps a company without a named officer, whose setting reads as 0, from
    // matching the user.
    const bool soImprodutivos = improdutivo > 0 && improdutivo == frmMain->Entidade_Atual;
    Escolher(
        QStringLiteral("TfrmProcura_Terceiro_Grid"),
        [&](QWidget &j) {
            j.setProperty("Obrigatorio_Filtro_Por_CNPJ", true);
            // The officer gets the single type 4. Other users may choose among 2, 3 and 4, with 2
            // as the starting choice.
            if (soImprodutivos) {
                j.setProperty("Vetor_ID_Tipo_Terceiro", QVariantList{4});
            } else {
                j.setProperty("Vetor_ID_Tipo_Terceiro", QVariantList{2, 3, 4});
                j.setProperty("ID_Tipo_Terceiro_Padrao", 2);
            }
        },
        "ID_Terceiro_Selecionado", "Razao_Social_Terceiro_Selecionado", "ID_Terceiro", edtFornecedor);
}

void TfrmCO_Pedido::btnProcura_Terceiro_EntregaClick()
{
    Escolher(
        QStringLiteral("TfrmProcura_Terceiro_Grid"),
        [](QWidget &j) {
            j.setProperty("Vetor_ID_Tipo_Terceiro", QVariantList{1, 3});
            j.setProperty("ID_Tipo_Terceiro_Padrao", 3);
            j.setProperty("Obrigatorio_Filtro_Por_CNPJ", true);
        },
        "ID_Terceiro_Selecionado", "Razao_Social_Terceiro_Selecionado", "ID_Terceiro_Entrega", edtTerceiro_Entrega);
}

void TfrmCO_Pedido::btnProcura_Condicao_PagamentoClick()
{
    Escolher(
        QStringLiteral("TfrmProcura_Condicao_Pagamento"), [](QWidget &j) { j.setProperty("Operacao_de_Compra", true); },
        "Condicao_Selecionada", "Descricao_Resu_Cond_Pagto", "ID_Condicao_Pagamento", edtCondicao_Pagamento);
}

void TfrmCO_Pedido::btnProcura_TransportadoraClick()
{
    Escolher(QStringLiteral("TfrmProcura_Transportadoras"), {}, "Transportadora_Selecionada", "Razao_Social_Transportadora",
             "ID_Transportadora", edtTransportadora);
}

// Offers the exchanges of the order's supplier in status 1. With no supplier chosen yet the picker
// receives 0. Like the other pickers it does nothing outside an edit, as Escolher tests that
// first.
void TfrmCO_Pedido::btnProcura_TrocaClick()
{
    const int terceiro = Campo_Pedido("ID_Terceiro");
    Escolher(
        QStringLiteral("TfrmProcura_Troca_XML"),
        [&](QWidget &j) {
            j.setProperty("ID_Terceiro", terceiro);
            j.setProperty("ID_Status_Troca", 1);
        },
        "ID_Troca_Selecionada", "Descricao_Troca_Selecionada", "ID_Troca", edtTroca);
}

void TfrmCO_Pedido::dblkpID_CO_Tipo_PedidoChange()
{
    // A cancel shows the type as it was: only a change typed while editing moves the fields.
    const vx::DataSetState estado = cdsCO_Pedido.state();
    if (estado == vx::DataSetState::Insert || estado == vx::DataSetState::Edit) {
        const int tipo = Campo_Pedido("ID_CO_Tipo_Pedido");
        // Habilitar_Edicao set this for the earlier type; a new type decides anew whether an
        // exchange can be picked.
        btnProcura_Troca->setEnabled(Tipo_Pedido_Troca(tipo));
        // On an insertion each change of type writes the notes afresh: types 1 and 2 get the
        // request for a certificate, others an empty text, so notes typed earlier are replaced.
        // Existing orders keep theirs.
        if (Solicitacao_Incluir)
            cdsCO_Pedido.fieldByName(QStringLiteral("CO_Pedido_Observacao"))
                ->setAsString(tipo == 1 || tipo == 2 ? QStringLiteral("Todos os itens tem que conter certificado de análise.") : QString());
        // The exchange was picked for the previous type, so both its number and its text are
        // dropped. The user picks again if the new type has one.
        Definir_Campo("ID_Troca", 0);
        edtTroca->clear();
    }
    Aplicar_Layout_do_Tipo();
}

// What the order's type shows: the exchange fields, the service layout (items described
// rather than products, no financial expense, discount or surcharge) and the complementary
// totals; the payment condition is required unless the order is complementary.
void TfrmCO_Pedido::Aplicar_Layout_do_Tipo()
{
    const int tipo = Campo_Pedido("ID_CO_Tipo_Pedido");
    const bool servico = Tipo_Pedido_Servico(tipo);
    // During an insertion the exchange controls are visible for any type, so the row does not jump
    // while the user tries types; the search button still works for exchange types alone.
    for (QWidget *w : std::initializer_list<QWidget *>{lblTroca, edtTroca, btnProcura_Troca})
        w->setVisible(Tipo_Pedido_Troca(tipo) || Solicitacao_Incluir);
    // A control may have no caption label, in which case the pointer is null; the test in the loop
    // covers that.
    for (QWidget *w : std::initializer_list<QWidget *>{lblDespesa_Financeira, dbedtPerc_Despesa_Financeira, lblPercentual,
                                                         dbedtValor_Total_Desconto, dbedtValor_Total_Acrescimo,
                                                         vx::captionLabel(dbedtValor_Total_Desconto),
                                                         vx::captionLabel(dbedtValor_Total_Acrescimo)})
        if (w)
            w->setVisible(!servico);
    // Works on a copy of the column list and sets it back whole. Columns not named in the loop
    // keep the visibility they had, and a later switch from a service type to another restores
    // product and unit.
    std::vector<vx::DBGridColumn> colunas = gridItens->columns();
    for (vx::DBGridColumn &c : colunas) {
        if (c.fieldName == QLatin1String("Descricao_Produto") || c.fieldName == QLatin1String("Codigo_Unidade"))
            c.visible = !servico;
        else if (c.fieldName == QLatin1String("Descr_Compl_Item_PedCompra"))
            c.visible = servico;
    }
    gridItens->setColumns(std::move(colunas));
    for (QWidget *w : std::initializer_list<QWidget *>{dbedtVlr_Tot_ICMS_Complementar, lblVlr_Tot_ICMS_Complementar})
        if (w)
            w->setVisible(Tipo_Pedido_Complementar(tipo));
    // The IPI total belongs to type 8 alone, while the ICMS total above appears for each
    // complementary type. Another complementary type thus shows one box and type 8, if it counts
    // as complementary, shows both.
    for (QWidget *w : std::initializer_list<QWidget *>{dbedtVlr_Tot_IPI_Complementar, lblVlr_Tot_IPI_Complementar})
        if (w)
            w->setVisible(tipo == 8);
    // With the data set closed the type reads as 0 and says nothing about an order, so the payment
    // condition's required mark is left as it is.
    if (cdsCO_Pedido.active())
        cdsCO_Pedido.fieldByName(QStringLiteral("ID_Condicao_Pagamento"))->setRequired(!Tipo_Pedido_Complementar(tipo));
}

// ---- Other toolbar buttons ----

void TfrmCO_Pedido::btnCadastro_de_TerceirosClick()
{
    const int terceiro = Campo_Pedido("ID_Terceiro");
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmPG_Terceiro"), this, [&](QWidget &janela) {
        // With a supplier the window opens on that one record. Without one no query is passed, and
        // the window opens with its own list.
        if (terceiro > 0)
            janela.setProperty("Sentenca_SQL_Atual", QStringLiteral("Select *  From PG_Terceiro  Where ID_Empresa = %1    and ID_Terceiro = %2")
                                                         .arg(vx::sqlNumber(frmMain->Empresa_Atual), vx::sqlNumber(terceiro)));
    });
}

void TfrmCO_Pedido::btnVisualizar_CotacaoClick()
{
    const int pedido = Campo_Pedido("ID_Pedido_Compra");
    if (pedido <= 0)
        return;
    if (Editando()) {
        vx::information(QStringLiteral("Não é permitido efetuar consultas enquanto o registro estiver em edição!"));
        return;
    }
    // Takes the lowest item number that has a quotation. If item 1 has none, item 2 comes from
    // quotation 50 and item 3 from 60, quotation 50 is opened.
    const int cotacao = pcInteiro(Select_Generico_Valor_SCO(
        QStringLiteral("Select Top 1 IsNull(ID_Cotacao, 0)  From CO_Pedido_Item  Where ID_Pedido_Compra = %1    and ID_Cotacao > 0"
                       "  Order By ID_Pedido_Compra_Item")
            .arg(vx::sqlNumber(pedido))));
    if (cotacao <= 0) {
        vx::information(QStringLiteral("Não existe nenhuma cotação vinculada a este Pedido de Compra!"));
        return;
    }
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmCO_Cotacao"), this,
                                        [&](QWidget &janela) { janela.setProperty("ID_Cotacao_Selecionada", cotacao); });
}

// Exports to the steel mill's spreadsheet, and so applies just to orders placed with that mill.
// The supplier is recognised by the first 8 characters of its CNPJ, which must equal the root
// stored in the purchasing settings; the other 6 tell branches apart, so the mill's branches are
// accepted too.
void TfrmCO_Pedido::btnExportar_Pedido_de_CompraClick()
{
    const int pedido = Campo_Pedido("ID_Pedido_Compra");
    const int fornecedor = Campo_Pedido("ID_Terceiro");
    if (pedido <= 0)
        return;
    if (!vx::confirm(QStringLiteral("Confirma a exportação do Pedido de Compra para planilha?")))
        return;
    const QString raiz = Select_Generico_Valor_SCO(QStringLiteral("Select Raiz_CNPJ_Usina_Planilha_Pedido  From CO_Parametro  Where ID_Empresa = ")
                                                   + vx::sqlNumber(frmMain->Empresa_Atual))
                             .trimmed();
    // An unset root matches no supplier.
    if (raiz.isEmpty() || Retornar_CNPJ_CPF_Terceiro(fornecedor).left(8) != raiz) {
        vx::information(QStringLiteral("Recurso não habilitado para o Terceiro selecionado!"));
        return;
    }
    const QString numero = Select_Generico_Valor_SCO(
        QStringLiteral("Select Top 1 IsNull(Nr_Pedido_no_Fornecedor, '')  From CO_Pedido_Item  Where ID_Pedido_Compra = %1"
                       "  Order By ID_Pedido_Compra_Item")
            .arg(vx::sqlNumber(pedido)));
    // The workbook is named after both numbers. Order 1234 with the supplier's number "A77 " gives
    // "00001234_A77"; if the first item has no supplier number, the name ends with the underscore.
    const QString pasta = Preencher_Zeros_Esquerda(QString::number(pedido), 8) + QLatin1Char('_') + numero.trimmed();
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmCO_Pedido_Exportacao_Planilha_CSN"), this, [&](QWidget &janela) {
        janela.setProperty("ID_Terceiro_Selecionado", fornecedor);
        janela.setProperty("Nome_Pasta_de_Trabalho", pasta);
        janela.setProperty("ID_Pedido_Compra_Selecionado", pedido);
    });
}

void TfrmCO_Pedido::btnPedido_Venda_VinculadoClick()
{
    const int pedido = Campo_Pedido("ID_Pedido_Compra");
    if (pedido <= 0)
        return;
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmCO_Relacionamento_PC_PV"), this, [&](QWidget &janela) {
        // The receiving window gets the supplier's name ready from the box, beside the order
        // number it works with.
        janela.setProperty("ID_Pedido_Compra", pedido);
        janela.setProperty("edtFornecedor_Vinculo", edtFornecedor->text());
    });
}

void TfrmCO_Pedido::gridItensDblClick()
{
    const int pedido = Campo_Pedido("ID_Pedido_Compra");
    // A new order has no number until it is saved, and items are stored under that number, so they
    // cannot be opened during an insertion.
    if (Solicitacao_Incluir || pedido <= 0) {
        vx::information(QStringLiteral("Impossível realizar esta operação!"));
        return;
    }
    // With an empty item list the number stays 0 and is not passed on, so the item window opens
    // for the order without a chosen item.
    const int item = cdsCO_Pedido_Item.isEmpty() ? 0 : int(cdsCO_Pedido_Item.fieldByName(QStringLiteral("ID_Pedido_Compra_Item"))->asInteger());
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmCO_Pedido_Item"), this, [&](QWidget &janela) {
        janela.setProperty("ID_Pedido_Compra", pedido);
        if (item > 0)
            janela.setProperty("ID_Pedido_Compra_Item", item);
        janela.setProperty("ID_Status_Pedido_Compra", Campo_Pedido("ID_Status_Pedido_Compra"));
        janela.setProperty("ID_Tipo_Pedido_Compra", Campo_Pedido("ID_CO_Tipo_Pedido"));
        janela.setProperty("ID_Fornecedor", Campo_Pedido("ID_Terceiro"));
        janela.setProperty("Nome_Responsavel_Aquisicao", edtResponsavel_Aquisicao->text());
        janela.setProperty("ID_Responsavel_Aquisicao", Campo_Pedido("ID_Responsavel_Aquisicao"));
    });
    // Work on the items can move the order out of the list's conditions, for instance by a change
    // of status. Adding it to the query keeps it on screen, and the reopening brings the new
    // values.
    Manter_Pedido_na_Lista(pedido);
}

// ---- Public operations ----

void TfrmCO_Pedido::Reabrir_Lista_de_Pedidos(int Pedido)
{
    // Mutes the scroll handler while the list is opened and positioned, so that the window is
    // refreshed once, for the row finally reached, and not for the first row as well.
    Reabrindo_ = true;
    try {
        Reabrir_Tabela(cdsCO_Pedido, Sentenca_SQL_Padrao);
        Sentenca_SQL_Atual = Sentenca_SQL_Padrao;
        // A positive number is searched for; 0 goes to the last row, which btnconfirmarClick uses
        // after an insertion.
        if (Pedido <= 0)
            cdsCO_Pedido.last();
        else
            cdsCO_Pedido.locate(QStringLiteral("ID_Pedido_Compra"), vx::Value(qint64(Pedido)));
    } catch (...) {
        // A failed query must not leave the flag set, or moving between orders would no longer
        // refresh the window. The error then goes on to the caller.
        Reabrindo_ = false;
        throw;
    }
    Reabrindo_ = false;
    Mostrar_Pedido_Atual();
}

void TfrmCO_Pedido::Manter_Pedido_na_Lista(int Pedido)
{
    // Appends to the stored query, so the text must end in its Where conditions. And binds tighter
    // than Or: "Where ID_Empresa = 1 and (...) or ID_Pedido_Compra = 900" lists the former rows
    // plus order 900. Calling it again for the same order repeats the condition without changing
    // the result.
    Sentenca_SQL_Padrao += QStringLiteral(" or ID_Pedido_Compra = ") + vx::sqlNumber(Pedido);
    Reabrir_Lista_de_Pedidos(Pedido);
}

void TfrmCO_Pedido::Atualizar_Totais_do_Pedido()
{
    const int pedido = Campo_Pedido("ID_Pedido_Compra");
    // Set before the command because the reopening at the end leads through Mostrar_Pedido_Atual
    // back to Verificar_Totais. An order whose total stays 0 would otherwise ask for its totals
    // again without end.
    Totais_Solicitados_ = true;
    QDomDocument comando;
    Criar_Raiz_XML(comando, QStringLiteral("atualizar_totais_co_pedido"));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_pedido_compra"), QString::number(pedido));
    const Resposta_Comando r = Executar_Comando(Enviar_Comando_SCO, comando);
    if (!r.Aceito())
        vx::information(r.Recusa);
    Reabrir_Lista_de_Pedidos(pedido);
}

// Brings everything outside the header record in line with the current order. The item list is
// loaded before the linked sales button and the totals check, since both depend on whether the
// order has items.
void TfrmCO_Pedido::Mostrar_Pedido_Atual()
{
    // A new order has no stored names or receipts to read, and the boxes already hold what
    // btnIncluirClick and the pickers put there. Clearing them here would lose it.
    if (cdsCO_Pedido.state() == vx::DataSetState::Insert) {
        Abrir_Itens();
        Aplicar_Layout_do_Tipo();
        return;
    }
    const int pedido = Campo_Pedido("ID_Pedido_Compra");
    // The request for totals is limited per order shown. Moving to a different order permits one
    // again, while refreshing the same order does not.
    if (pedido != Pedido_Exibido_) {
        Pedido_Exibido_ = pedido;
        Totais_Solicitados_ = false;
    }
    // Cleared before the names are read, because Preencher_Nomes returns early when no order is
    // current and the former order's names would remain.
    Limpar_Nomes();
    Abrir_NF_Recebidas();
    Abrir_Itens();
    if (!Solicitacao_Incluir) {
        Preencher_Nomes();
        Habilitar_Botoes_Aprovacao();
    }
    Exibir_Botao_Finalizar();
    Aplicar_Layout_do_Tipo();
    const int tipo = Campo_Pedido("ID_CO_Tipo_Pedido");
    // The button needs an order with items that is neither of a fixed-supplier type, nor a
    // service, nor type 12. Beyond status 1 the user also needs the right read in the constructor:
    // in status 3 without it the button is hidden.
    btnPedido_Venda_Vinculado->setVisible(!Tipo_Pedido_Fornecedor_Fixo(tipo) && !Tipo_Pedido_Servico(tipo) && tipo != 12
                                          && (Campo_Pedido("ID_Status_Pedido_Compra") == 1 || Comportamento_Vincular_Pedido_Finalizado)
                                          && cdsCO_Pedido_Item.active() && !cdsCO_Pedido_Item.isEmpty());
    // Stays last, as it may reopen the list and so enter this method a second time; nothing after
    // it would then work on outdated rows.
    Verificar_Totais();
}

// The server computes the totals of an order whose total is still 0; once per order shown, as
// an order whose items are all of price 0 keeps a 0 total.
void TfrmCO_Pedido::Verificar_Totais()
{
    // Acts on a browsed order alone: asking for totals reopens the list, which would cut into an
    // edit in progress.
    if (Totais_Solicitados_ || cdsCO_Pedido.state() != vx::DataSetState::Browse || cdsCO_Pedido.isEmpty())
        return;
    const int status = Campo_Pedido("ID_Status_Pedido_Compra");
    if (status == 4 || status == 6 || !cdsCO_Pedido_Item.active() || cdsCO_Pedido_Item.isEmpty())
        return;
    const auto valor = [this](const char *coluna) {
        const vx::Field *f = cdsCO_Pedido.fieldByName(QString::fromLatin1(coluna));
        return f->isNull() ? vx::Decimal() : f->asDecimal();
    };
    const vx::Decimal zero;
    if (valor("Valor_Total_Pedido_Compra") > zero)
        return;
    // A complementary ICMS order can rightly have a total of 0. With a complementary ICMS of 50.00
    // and a calculated total ICMS of 50.00 there is nothing left to ask for; with the latter still
    // 0 the server is asked.
    if (valor("Vlr_Tot_ICMS_Complementar") > zero && valor("Valor_Total_ICMS") > zero)
        return;
    const int tipo = Campo_Pedido("ID_CO_Tipo_Pedido");
    // For types 11 and 15 items without prices are an accepted case. If the prices add up to 0, or
    // the sum is null, the total would remain 0, so the command is spared.
    if (tipo == 11 || tipo == 15) {
        const QVariant soma = Converter_Texto_em_Variant(Select_Generico_Valor_SCO(
            QStringLiteral("Select Sum(Preco_Pedido)  From CO_Pedido_Item  Where ID_Pedido_Compra = ") + vx::sqlNumber(Campo_Pedido("ID_Pedido_Compra"))));
        if (soma.isNull() || soma.toDouble() == 0)
            return;
    }
    Atualizar_Totais_do_Pedido();
}

void TfrmCO_Pedido::Limpar_Nomes()
{
    for (QLineEdit *e : {edtFornecedor, edtTransportadora, edtComprador, edtCondicao_Pagamento, edtTroca, edtResponsavel_Aquisicao,
                         edtTerceiro_Entrega})
        e->clear();
}

// Reads the names in one query through subselects, so a missing reference yields an empty name and
// does not lose the row. It starts from the saved order: choices made in an edit not yet confirmed
// are not reflected.
void TfrmCO_Pedido::Preencher_Nomes()
{
    const int pedido = Campo_Pedido("ID_Pedido_Compra");
    if (pedido <= 0)
        return;
    const Vetor_Dinamico_Padrao d = Select_Generico_Linha_Geral(
        QStringLiteral("Select (Select B.Nome_Fantasia From PG_Terceiro B Where B.ID_Terceiro = A.ID_Terceiro),"
                       " (Select C.Descricao_Entidade From CA_Entidade C Where C.ID_Entidade = A.ID_Resp_Incl_Pedido_Compra),"
                       " (Select T.Nome_Razao_Transportadora From PG_Transportadora T Where T.ID_Transportadora = A.ID_Transportadora),"
                       " (Select P.Descricao_Resu_Cond_Pagto From PG_Condicao_Pagamento P Where P.ID_Condicao_Pagamento = A.ID_Condicao_Pagamento),"
                       " (Select X.Descricao_Resu_Troca From PG_Troca X Where X.ID_Troca = A.ID_Troca),"
                       " (Select R.Descricao_Entidade From CA_Entidade R Where R.ID_Entidade = A.ID_Responsavel_Aquisicao),"
                       " (Select E.Razao_Social From PG_Terceiro E Where E.ID_Terceiro = A.ID_Terceiro_Entrega)"
                       "  From CO_Pedido A  Where A.ID_Pedido_Compra = ")
        + vx::sqlNumber(pedido));
    // The boxes stand in the order of the query's columns, which differs from that in
    // Limpar_Nomes. A new name has to be added at the same position in both lists.
    const QList<QLineEdit *> destinos = {edtFornecedor, edtComprador, edtTransportadora, edtCondicao_Pagamento,
                                         edtTroca, edtResponsavel_Aquisicao, edtTerceiro_Entrega};
    // Bounded by both sizes, because a query without a row returns fewer texts than there are
    // boxes; those left over keep their cleared state.
    for (int i = 0; i < destinos.size() && i < d.size(); ++i)
        destinos[i]->setText(d[i].trimmed());
}

// Without a current order the number reads as 0, and the query for it empties the grid. The
// product column is put together from several parts: a product "CHAPA" with coating "Z275",
// protection "PVC" and complement "CORTADA" reads "CHAPA Z275 PVC CORTADA". Null parts are turned
// into empty texts, since a single null would make the whole text null. An item without a product
// shows its complement alone.
void TfrmCO_Pedido::Abrir_Itens()
{
    Reabrir_Tabela(cdsCO_Pedido_Item,
                   QStringLiteral("Select I.ID_Pedido_Compra, I.ID_Pedido_Compra_Item, I.Codigo_Unidade, I.Quantidade_Pedido, I.Preco_Pedido,"
                                  " I.ID_Produto, I.Data_Previsao_Entrega, I.Aliquota_IPI_CO_Pedido, I.Aliquota_ICMS_CO_Pedido,"
                                  " I.Perc_Desconto_Pedido, I.Vlr_Desconto_Pedido, I.ID_CO_Status_Pedido_Item, I.Descr_Compl_Item_PedCompra,"
                                  " I.Reducao_ICMS_CO_Pedido, I.Qtde_Recebida_Pedido, S.Descr_CO_Status_Pedido_Item, I.ID_Cotacao,"
                                  " I.Cod_Tipo_Revestimento,"
                                  " Case When I.ID_Produto Is Null Then IsNull(I.Descr_Compl_Item_PedCompra, '')"
                                  " Else P.Descricao_Produto"
                                  " + Case When I.Cod_Tipo_Revestimento Is Null Then '' Else ' ' + I.Cod_Tipo_Revestimento End"
                                  " + IsNull((Select ' ' + T.Sigla_Tipo_Protetivo From CE_Tipo_Protetivo T"
                                  " Where T.ID_Tipo_Protetivo = I.ID_Tipo_Protetivo), '')"
                                  " + Case When I.Descr_Compl_Item_PedCompra Is Null Then '' Else ' ' + I.Descr_Compl_Item_PedCompra End"
                                  " End as Descricao_Produto"
                                  "  From CO_Pedido_Item I"
                                  "  Left Outer Join CE_Produto P On P.ID_Produto = I.ID_Produto"
                                  "  Inner Join CO_Status_Pedido_Item S On S.ID_CO_Status_Pedido_Item = I.ID_CO_Status_Pedido_Item"
                                  "  Where I.ID_Pedido_Compra = %1"
                                  "  Order By I.ID_Pedido_Compra, I.ID_Pedido_Compra_Item")
                       .arg(vx::sqlNumber(Campo_Pedido("ID_Pedido_Compra"))));
}

// A receipt joins once for each of its items that belongs to the order, so Distinct brings three
// such items back to one line. Receipts in status 3 are left out, while a null status counts as 0
// and stays. The name comes from ID_Fornecedor or, if that is null, from ID_Terceiro, and the left
// join keeps receipts whose party is not found.
void TfrmCO_Pedido::Abrir_NF_Recebidas()
{
    Reabrir_Tabela(cdsNF_Recebidas,
                   QStringLiteral("Select Distinct A.Nota_Fiscal_Receb, A.Serie_Nota_Fiscal_Receb, A.Data_Entrada_NF_Receb, A.Valor_Total_NF_Receb,"
                                  " T.Razao_Social"
                                  "  From CO_Recebimento A"
                                  "  Inner Join CO_Recebimento_Item B On B.ID_Recebimento = A.ID_Recebimento"
                                  "  Left Outer Join PG_Terceiro T On T.ID_Terceiro = IsNull(A.ID_Fornecedor, A.ID_Terceiro)"
                                  "  Where B.ID_Pedido_Compra = %1    and IsNull(A.ID_Status_Recebimento, 0) <> 3")
                       .arg(vx::sqlNumber(Campo_Pedido("ID_Pedido_Compra"))));
}

// Registers the window under the name with which other windows open it through the registry; the
// order to show can come with it as the property FormShow takes.
void registerWindows_UfrmCO_Pedido()
{
    vx::registerWindow<TfrmCO_Pedido>(QStringLiteral("TfrmCO_Pedido"));
}
