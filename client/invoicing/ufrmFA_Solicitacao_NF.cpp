/*
 * Runs the register of invoice requests: a header form with extra tabs and a read-only item grid,
 * over one dataset for the requests and one for the items of the current request. A scroll or a
 * finished command leads to Atualizar_Solicitacao_Atual, which reloads the items and then derives
 * rights, buttons, names and totals from the record. Atualizando_ is set while datasets are
 * reopened or repositioned, so that scroll and change handlers stay quiet, and it must be cleared
 * before that refresh is called. Confirming checks the header, lets the base class save, finds the
 * record again, has the server update the freight cost and reloads the list. The list is reopened
 * from Sentenca_SQL_Atual, while Sentenca_SQL_Padrao is what an empty filter goes back to.
 */
#include "client/invoicing/ufrmFA_Solicitacao_NF.h"

#include "client/invoicing/UfrmFA_Procura_Nota_Fiscal.h"
#include "client/invoicing/UfrmProcura_FA_Solicitacao_NF.h"
#include "client/invoicing/Controles_Cabecalho.h"
#include "client/shell/Procura_Conta_Contabil.h"
#include "client/shell/Agora_em_Segundos.h"
#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Consultas.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/UfrmShow_Message.h"
#include "client/shell/XML_Comandos.h"

#include "domain/Codes.h"
#include "platform/format/DecimalFormat.h"
#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"
#include "platform/system/Clock.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FieldForm.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/PublicFields.h"
#include "platform/widgets/WindowRegistry.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

#include <tuple>

namespace {

using FT = vx::FieldType;

constexpr int kSNF_Grupo_Aprovadores = 3;

// Shown when the item window is asked for while the request has no number yet, or while the
// confirm button is still enabled.
const QString kSNF_Itens_Antes_da_Capa = QStringLiteral("Para inserir um item é necessário confirmar a inclusão da Solicitação.");

// The header in the table's order: the grid, the filter dialog and the required check follow it.
const vx::FieldRow kSNF_Campos[] = {
    {"ID_Solicitacao_NF", "Nº Solicitação", FT::AutoInc, 0, 0, vx::ReadOnly},
    {"ID_Empresa", "Empresa", FT::Integer, 0, 0, vx::Hidden},
    {"Data_Inclusao_SolNF", "Data de Inclusão", FT::DateTime},
    {"Descricao_Geral_SolNF", "Descrição Geral", FT::String, 100, 0, vx::Required},
    {"ID_Responsavel_SolNF", "Responsável", FT::Integer, 0, 0, vx::Hidden},
    {"Data_Emissao_Solicitada", "Data Emissão Solicitada", FT::DateTime},
    {"ID_Terceiro", "Cliente", FT::Integer, 0, 0, vx::Hidden},
    {"ID_Terceiro_Entrega", "Cliente (Entrega)", FT::Integer, 0, 0, vx::Hidden},
    {"ID_Entrada_Saida", "Tipo de N.F.", FT::Integer, 0, 0, vx::Required},
    {"Dados_Adicionais", "Dados Adicionais", FT::String, 400},
    {"ID_Responsavel_Frete", "Frete por Conta", FT::Integer, 0, 0, vx::Required},
    {"ID_Transportadora", "Transportadora", FT::Integer, 0, 0, vx::Hidden},
    {"Qtde_Volumes_SolNF", "Qtde Volumes", FT::Integer},
    {"Especie_Volumes_SolNF", "Espécie", FT::String, 20},
    {"Marca_Volumes_SolNF", "Marca", FT::String, 20},
    {"Numero_Volumes_SolNF", "Numeração", FT::Integer},
    {"Peso_Bruto_SolNF", "Peso Bruto", FT::BCD, 18, 3},
    {"Peso_Liquido_SolNF", "Peso Líquido", FT::BCD, 18, 3},
    {"ID_Status_Solicitacao_NF", "Status", FT::Integer},
    {"Data_Aprovacao_SolNF", "Data Aprovação Gerência", FT::DateTime, 0, 0, vx::ReadOnly},
    {"ID_Resp_Aprov_SolNF", "Resp. Aprovação Gerência", FT::Integer, 0, 0, vx::Hidden},
    {"Data_AprovSolNF_DeptoFisc", "Data Aprovação Depto Fiscal", FT::DateTime, 0, 0, vx::ReadOnly},
    {"ID_Resp_AprovSolNF_DeptoFisc", "Resp. Aprovação Depto Fiscal", FT::Integer, 0, 0, vx::ReadOnly | vx::Hidden},
    {"ID_Serie_NF_Gerada", "Série NF Gerada", FT::Integer, 0, 0, vx::ReadOnly},
    {"ID_Nota_Fiscal_NF_Gerada", "NF Gerada", FT::Integer, 0, 0, vx::ReadOnly},
    {"ID_Condicao_Pagamento", "Condição de Pagamento", FT::Integer, 0, 0, vx::Hidden},
    {"ID_Carregamento", "Carregamento", FT::Integer, 0, 0, vx::Hidden},
    {"NF_Complementar_de_ICMS", "NF Complementar de ICMS", FT::FixedString, 1, 0, vx::Hidden},
    {"NF_Complementar_ICMS_Aliquota", "Alíquota ICMS", FT::BCD, 6, 2},
    {"NF_Complementar_ICMS_Reducao", "Redução ICMS", FT::BCD, 6, 2},
    {"NF_Complementar_ICMS_Base", "Base ICMS", FT::BCD, 18, 2},
    {"NF_Complementar_de_IPI", "NF Complementar de IPI", FT::FixedString, 1, 0, vx::Hidden},
    {"NF_Complementar_IPI_Aliquota", "Alíquota IPI", FT::BCD, 6, 2},
    {"NF_Complementar_IPI_Base", "Base IPI", FT::BCD, 18, 2},
    {"NF_de_Entrada", "NF de Entrada", FT::FixedString, 1, 0, vx::Required},
    {"Valor_Total_do_ICMS", "Valor Total do ICMS", FT::BCD, 18, 2},
    {"Valor_Total_do_IPI", "Valor Total do IPI", FT::BCD, 18, 2},
    {"ID_Destino_Venda", "Destino da Venda", FT::Integer},
    {"Valor_Frete_SolNF", "Valor Frete", FT::BCD, 18, 2},
    {"Valor_Seguro_SolNF", "Valor Seguro", FT::BCD, 18, 2},
    {"Custo_Frete_SolNF", "Custo Frete", FT::BCD, 18, 2, vx::ReadOnly},
    {"ID_Tipo_Caminhao", "Tipo do Caminhão", FT::Integer},
    {"Transporte_Custos_Adicionais", "Custos Adicionais", FT::BCD, 18, 2},
    {"Observ_Transporte_Custos_Adic", "Motivo dos Custos Adicionais", FT::String, 50},
    {"Calculo_por_Capac_Tot_de_Carga", "Calc. Capacid. Total", FT::FixedString, 1, 0, vx::Required},
    {"Capacidade_Total_de_Carga", "Capacidade Total de Carga", FT::BCD, 18, 3},
    {"Custo_Unit_Frete_por_Tonelada", "Custo Frete por Tonelada", FT::BCD, 18, 2, vx::ReadOnly},
    {"Aliquota_ICMS_Frete", "Alíquota ICMS Frete", FT::BCD, 6, 2, vx::ReadOnly},
    {"Custo_Frete_com_ICMS_SolNF", "Custo Frete com ICMS", FT::BCD, 18, 2, vx::ReadOnly},
    {"NF_Frete_Substituicao_Tributaria", "Frete por ST", FT::FixedString, 1, 0, vx::Hidden},
    {"NF_Reentrada_ID_Serie", "Série NF Reentrada", FT::Integer, 0, 0, vx::Hidden},
    {"NF_Reentrada_ID_Nota_Fiscal", "NF Reentrada", FT::Integer, 0, 0, vx::Hidden},
    {"NF_Referenciada_ID_Serie", "Série NF Referenciada", FT::Integer},
    {"NF_Referenciada_ID_Nota_Fiscal", "NF Referenciada", FT::Integer},
    {"ID_CContabil_CPartida_Estoque", "Contra Partida Estoque", FT::String, 20, 0, vx::Hidden},
};

// The names must match the columns and aliases of Montar_SQL_Itens_Solicitacao. Numero_de_Lote,
// Descricao_Item, Quantidade_Item_SolNF and Codigo_Unidade are computed by that select and are not
// plain table columns. The seven characters of Numero_de_Lote hold one series letter and six
// digits.
const vx::FieldRow kSNF_Campos_Item[] = {
    {"ID_Produto", "Produto", FT::Integer, 0, 0, vx::Hidden},
    {"Descricao_Item_SolNF", "Descrição Complementar", FT::String, 60, 0, vx::Hidden},
    {"Descricao_Item", "Descrição", FT::String, 80, 0, vx::Hidden},
    {"Codigo_Unidade", "Unid.", FT::String, 3},
    {"Quantidade_Item_SolNF", "Quantidade", FT::BCD, 18, 3},
    {"Preco_Unitario_Item_SolNF", "Preço Unitário", FT::BCD},
    {"Aliquota_ICMS_SolNF", "% ICMS", FT::BCD, 6, 2},
    {"Reducao_ICMS_SolNF", "% Red. ICMS", FT::BCD, 6, 2},
    {"Aliquota_IPI_SolNF", "% IPI", FT::BCD, 6, 2},
    {"ID_Empresa", "Empresa", FT::Integer, 0, 0, vx::Hidden},
    {"Numero_de_Lote", "Lote", FT::String, 7},
    {"Serie_Lote", "Série", FT::String, 1, 0, vx::Hidden},
    {"ID_Lote", "Nº Lote", FT::Integer, 0, 0, vx::Hidden},
    {"ID_Solicitacao_NF", "Solicitação", FT::Integer, 0, 0, vx::Hidden},
    {"ID_Solicitacao_NF_Item", "Item", FT::Integer},
    {"Quantidade_Pecas_Item_SolNF", "Peças", FT::Integer, 0, 0, vx::Hidden},
    {"ID_Almoxarifado", "Almoxarifado", FT::Integer, 0, 0, vx::Hidden},
    {"ID_Terceiro", "Terceiro", FT::Integer, 0, 0, vx::Hidden},
    {"ID_Pedido_Venda", "Pedido de Venda", FT::Integer, 0, 0, vx::Hidden},
    {"ID_Pedido_Venda_Item", "Item PV", FT::Integer, 0, 0, vx::Hidden},
    {"Data_Entrega_Item_PV", "Entrega PV", FT::DateTime, 0, 0, vx::Hidden},
    {"Outras_Despesas_Acessorias", "Outras Despesas", FT::BCD, 18, 2, vx::Hidden},
    {"ID_Ativo_Fixo", "Ativo Fixo", FT::Integer, 0, 0, vx::Hidden},
};

// Returns of sales, purchases and processing: they take a destination without a payment condition.
const std::initializer_list<const char *> kSNF_Devolucoes = {"201 E", "203 E", "208 E", "209 E", "503 E", "553 E", "201 S", "202 S"};

} // namespace

// The order of the steps matters: the lookups are opened first, then the fields are declared, the
// controls are built on those fields, the handlers are attached, and last of all the list is
// opened. Opening the list earlier would bring records in before onNewRecord, afterScroll and the
// controls used by the refresh exist.
TfrmFA_Solicitacao_NF::TfrmFA_Solicitacao_NF(QWidget *owner) : TfrmPadraoCadastro(owner)
{
    setObjectName(QStringLiteral("frmFA_Solicitacao_NF"));
    setWindowTitle(QStringLiteral("Cadastro de Solicitações de Nota Fiscal"));
    // Destinations and operations are kept per company, so their selects carry this number. The
    // freight, status and truck tables are read whole.
    const QString empresa = vx::sqlNumber(frmMain->Empresa_Atual);

    // 1. The lookups.
    Abrir_Tabela(cdsPG_Destino_Venda, QStringLiteral("SVD"), QStringLiteral("dspPV_PG_Destino_Venda"),
                 QStringLiteral("Select *  From PG_Destino_Venda  Where ID_Empresa = ") + empresa + QStringLiteral("   and Disponivel = ")
                     + vx::sqlText(QStringLiteral("S")) + QStringLiteral(" Order By Descricao_Destino_Venda"));
    // Starts with the outgoing operations, which agrees with the N that a new record gets in
    // NF_de_Entrada. Abrir_Operacoes later reopens the same lookup for the direction of the
    // current request.
    Abrir_Tabela(cdsPG_Entrada_Saida, QStringLiteral("Geral"), QStringLiteral("dspPG_Entrada_Saida"),
                 QStringLiteral("Select *  From PG_Entrada_Saida  Where ID_Empresa = ") + empresa + QStringLiteral("   and Tipo_Entrada_Saida = ")
                     + vx::sqlText(QStringLiteral("S")) + QStringLiteral("   and Entrada_Saida_Disponivel = ") + vx::sqlText(QStringLiteral("S"))
                     + QStringLiteral(" Order By Descricao_Entrada_Saida "));
    Abrir_Tabela(cdsPG_Responsavel_Frete, QStringLiteral("SFA"), QStringLiteral("dspPG_Responsavel_Frete"),
                 QStringLiteral("Select * From PG_Responsavel_Frete"));
    Abrir_Tabela(cdsFA_Status_Solicitacao_NF, QStringLiteral("SFA"), QStringLiteral("dspFA_Status_Solicitacao_NF"),
                 QStringLiteral("Select * From FA_Status_Solicitacao_NF"));
    Abrir_Tabela(cdsPG_Tipo_Caminhao, QStringLiteral("SFA"), QStringLiteral("dspPG_Tipo_Caminhao"), QStringLiteral("Select *  From PG_Tipo_Caminhao"));

    auto form = Formulario(cdsFA_Solicitacao_NF);
    const QHash<QString, vx::Field *> campos = vx::declareFieldRows(cdsFA_Solicitacao_NF, kSNF_Campos, vx::groupedDecimalFormat);
    // Finds a declared field by name while the form is built. A name missing from kSNF_Campos
    // gives a null pointer, so a column renamed in the table above must be renamed in the calls
    // below too.
    const auto c = [&campos](const char *nome) { return campos.value(QString::fromLatin1(nome)); };
    for (const char *data : {"Data_Inclusao_SolNF", "Data_Aprovacao_SolNF", "Data_AprovSolNF_DeptoFisc"})
        c(data)->setDisplayFormat(QStringLiteral("dd/mm/yyyy hh:nn:ss"));
    c("Data_Emissao_Solicitada")->setDisplayFormat(QStringLiteral("dd/mm/yyyy"));

    // ---- Header ----
    auto l1 = form.row();
    l1.edit(c("ID_Solicitacao_NF"));
    // The date is filled by onNewRecord, so the user sees it but does not type it.
    l1.edit(c("Data_Inclusao_SolNF"))->setReadOnly(true); // the moment of creation
    dblkpStatus_Solicitacao_NF = l1.lookup(c("ID_Status_Solicitacao_NF"), cdsFA_Status_Solicitacao_NF, QStringLiteral("ID_Status_Solicitacao_NF"),
                                           QStringLiteral("Descr_Status_Solic_NF"), QStringLiteral("dblkpStatus_Solicitacao_NF"));
    dblkpStatus_Solicitacao_NF->setEnabled(false);
    dbcboNota_Fiscal_de_Entrada = l1.yesNo(c("NF_de_Entrada"), QStringLiteral("dbcboNota_Fiscal_de_Entrada"));
    l1.date(c("Data_Emissao_Solicitada"));
    l1.stretch();
    auto l2 = form.row();
    l2.edit(c("Descricao_Geral_SolNF"))->setMinimumWidth(560);
    l2.stretch();
    auto l3 = form.row();
    dblkpEntrada_Saida = l3.lookup(c("ID_Entrada_Saida"), cdsPG_Entrada_Saida, QStringLiteral("ID_Entrada_Saida"),
                                   QStringLiteral("Descricao_Entrada_Saida"), QStringLiteral("dblkpEntrada_Saida"));
    dblkpDestino_Venda = l3.lookup(c("ID_Destino_Venda"), cdsPG_Destino_Venda, QStringLiteral("ID_Destino_Venda"),
                                   QStringLiteral("Descricao_Destino_Venda"), QStringLiteral("dblkpDestino_Venda"));
    l3.stretch();
    auto l4 = form.row();
    // These boxes show names, while the record stores numbers, so they are not tied to a field.
    // The search buttons write both the number and the name, and Carregar_Descricoes_Capa refills
    // the names whenever the current record is refreshed.
    edtCliente = Texto_Cabecalho(l4.layout(), QStringLiteral("Cliente"), "edtCliente", 260);
    btnProcura_Cliente = Botao_Procura_Cabecalho(l4.layout(), "btnProcura_Cliente", QStringLiteral("Procurar Cliente"), [this] { btnProcura_ClienteClick(); });
    edtCliente_Entrega = Texto_Cabecalho(l4.layout(), QStringLiteral("Cliente (Entrega)"), "edtCliente_Entrega", 260);
    btnProcura_Cliente_Entrega = Botao_Procura_Cabecalho(l4.layout(), "btnProcura_Cliente_Entrega", QStringLiteral("Procurar Cliente (Entrega)"),
                                            [this] { btnProcura_Cliente_EntregaClick(); });
    l4.stretch();
    auto l5 = form.row();
    edtCondicao_Pagamento = Texto_Cabecalho(l5.layout(), QStringLiteral("Condição de Pagamento"), "edtCondicao_Pagamento", 200);
    btnProcura_Condicao_Pagamento = Botao_Procura_Cabecalho(l5.layout(), "btnProcura_Condicao_Pagamento", QStringLiteral("Procurar Condição de Pagamento"),
                                               [this] { btnProcura_Condicao_PagamentoClick(); });
    l5.edit(c("Dados_Adicionais"))->setMinimumWidth(420);
    l5.stretch();

    // ---- Items (kept by the item window) ----
    vx::declareFieldRows(cdsFA_Solicitacao_NF_Item, kSNF_Campos_Item, vx::groupedDecimalFormat);
    // Replaces the grouped format given by the declaration: quantities show three decimals without
    // a thousands separator, and unit prices show five decimals, so that small prices are not
    // displayed as rounded.
    cdsFA_Solicitacao_NF_Item.fieldByName(QStringLiteral("Quantidade_Item_SolNF"))->setDisplayFormat(QStringLiteral("0.000"));
    cdsFA_Solicitacao_NF_Item.fieldByName(QStringLiteral("Preco_Unitario_Item_SolNF"))->setDisplayFormat(QStringLiteral("#,##0.00000"));
    // These amounts do not exist in the select; onCalcFields fills them row by row. Of the three,
    // Valor_IPI alone is a column of the grid below.
    for (const char *calculado : {"Valor_Total", "Valor_IPI", "Valor_ICMS"}) {
        vx::Field *f = cdsFA_Solicitacao_NF_Item.addCalculatedField(QString::fromLatin1(calculado), FT::Currency);
        f->setDisplayFormat(QStringLiteral("#,##0.00"));
    }
    cdsFA_Solicitacao_NF_Item.fieldByName(QStringLiteral("Valor_IPI"))->setDisplayLabel(QStringLiteral("Valor IPI"));
    cdsFA_Solicitacao_NF_Item.addCalculatedField(QStringLiteral("Descricao_Visualizacao"), FT::String, 60)->setDisplayLabel(QStringLiteral("Descrição"));
    // Item_NF_da_Linha takes no argument, so the row is read through the window and not through
    // ds. The domain routine then yields the three amounts together, which keeps the calculation
    // in one place. Each amount passes through Centavos before it is stored.
    cdsFA_Solicitacao_NF_Item.onCalcFields = [this](vx::ClientDataSet &ds) {
        const auto f = [&ds](const char *nome) { return ds.fieldByName(QString::fromLatin1(nome)); };
        const vx::domain::Valores_Item_NF valores = vx::domain::Calcular_Valores_Item_NF(Item_NF_da_Linha());
        f("Valor_Total")->setAsDecimal(vx::domain::Centavos(valores.Valor_Produtos));
        f("Valor_IPI")->setAsDecimal(vx::domain::Centavos(valores.Valor_IPI));
        f("Valor_ICMS")->setAsDecimal(vx::domain::Centavos(valores.Valor_ICMS));
        f("Descricao_Visualizacao")
            ->setAsString(f("Descricao_Item")->isNull() ? f("Descricao_Item_SolNF")->asString() : f("Descricao_Item")->asString());
    };
    // Binds the provider but opens nothing: the select needs the number of the current request,
    // and Atualizar_Solicitacao_Atual supplies it on every refresh.
    cdsFA_Solicitacao_NF_Item.bind(frmMain->Conexao(), QStringLiteral("SFA"), QStringLiteral("dspFA_Solicitacao_NF_Item"));
    dsFA_Solicitacao_NF_Item.setDataSet(&cdsFA_Solicitacao_NF_Item);
    auto l6 = form.row();
    dbgFA_Solicitacao_NF_Item = l6.layout().add<vx::DBGrid>(QStringLiteral("dbgFA_Solicitacao_NF_Item"), new vx::DBGrid(&dsFA_Solicitacao_NF_Item),
                                                            QStringLiteral("Itens"));
    // Rows are not edited in place. A double click opens the item window, which works on its own
    // select with the stored quantities.
    dbgFA_Solicitacao_NF_Item->setReadOnly(true);
    dbgFA_Solicitacao_NF_Item->setMinimumHeight(90);
    dbgFA_Solicitacao_NF_Item->setColumns({{.fieldName = QStringLiteral("ID_Solicitacao_NF_Item")},
                                           {.fieldName = QStringLiteral("Numero_de_Lote")},
                                           {.fieldName = QStringLiteral("Descricao_Visualizacao"), .width = 260},
                                           {.fieldName = QStringLiteral("Quantidade_Item_SolNF")},
                                           {.fieldName = QStringLiteral("Codigo_Unidade")},
                                           {.fieldName = QStringLiteral("Preco_Unitario_Item_SolNF")},
                                           {.fieldName = QStringLiteral("Aliquota_ICMS_SolNF")},
                                           {.fieldName = QStringLiteral("Reducao_ICMS_SolNF")},
                                           {.fieldName = QStringLiteral("Aliquota_IPI_SolNF")},
                                           {.fieldName = QStringLiteral("Valor_IPI")}});
    dbgFA_Solicitacao_NF_Item->onDoubleClick = [this] { dbgFA_Solicitacao_NF_ItemDblClick(); };

    // ---- Transport ----
    auto transporte = form.group(QStringLiteral("gbTransportador"), QStringLiteral("Transportador / Volumes Transportados"));
    auto t1 = transporte.row();
    dblkpResponsavel_Frete = t1.lookup(c("ID_Responsavel_Frete"), cdsPG_Responsavel_Frete, QStringLiteral("ID_Responsavel_Frete"),
                                       QStringLiteral("Descricao_Responsavel_Frete"), QStringLiteral("dblkpResponsavel_Frete"));
    edtTransportadora = Texto_Cabecalho(t1.layout(), QStringLiteral("Transportadora"), "edtTransportadora", 260);
    btnProcura_Transportadora = Botao_Procura_Cabecalho(t1.layout(), "btnProcura_Transportadora", QStringLiteral("Procurar Transportadora"),
                                           [this] { btnProcura_TransportadoraClick(); });
    t1.stretch();
    auto t2 = transporte.row();
    t2.edit(c("Qtde_Volumes_SolNF"));
    t2.edit(c("Especie_Volumes_SolNF"));
    t2.edit(c("Marca_Volumes_SolNF"));
    t2.edit(c("Numero_Volumes_SolNF"));
    t2.calc(c("Peso_Bruto_SolNF"));
    t2.calc(c("Peso_Liquido_SolNF"));
    t2.stretch();
    auto t3 = transporte.row();
    t3.calc(c("Valor_Frete_SolNF"));
    t3.calc(c("Valor_Seguro_SolNF"));
    t3.calc(c("Custo_Frete_SolNF"));
    t3.calc(c("Custo_Frete_com_ICMS_SolNF"));
    t3.stretch();

    // ---- Totals, generated invoice, approvers ----
    // Totals, generated invoice and complementary invoice side by side, the first two wrapping
    // their fields onto two lines, so that the form fits the screen.
    auto l7 = form.row();
    auto grupoTotais = l7.group(QStringLiteral("gbTotais"), QStringLiteral("Totais"));
    auto totais = grupoTotais.row();
    // The tuples hold the addresses of the member pointers, so the loop both creates the two
    // displays and stores them in the window. They show totals of the whole request and are given
    // no dataset field.
    for (auto [display, nome, legenda] : {std::tuple{&calcedtValor_Produtos, "calcedtValor_Produtos", "Total dos Produtos:"},
                                          std::tuple{&calcedtValor_Nota, "calcedtValor_Nota", "Total da Nota Fiscal:"}}) {
        *display = totais.layout().field<vx::DBCalcEdit>(QString::fromUtf8(legenda), QString::fromLatin1(nome));
        (*display)->setReadOnly(true);
        (*display)->setDisplayFormat(QStringLiteral("#,##0.00"));
    }
    dbcalcValor_Total_do_ICMS = totais.calc(c("Valor_Total_do_ICMS"));
    dbcalcValor_Total_do_IPI = totais.calc(c("Valor_Total_do_IPI"));
    // Both totals start locked. The handlers of the complementary invoice boxes unlock the
    // matching one when its box is ticked during an edit.
    dbcalcValor_Total_do_ICMS->setEnabled(false);
    dbcalcValor_Total_do_IPI->setEnabled(false);
    auto grupoGerada = l7.group(QStringLiteral("gbNF_Gerada"), QStringLiteral("NF Gerada"));
    auto gerada = grupoGerada.row();
    gerada.edit(c("ID_Serie_NF_Gerada"));
    gerada.edit(c("ID_Nota_Fiscal_NF_Gerada"));
    // The minimum widths are counted in average characters, so they follow the font in use. With
    // an average of 7 pixels the totals get 78 * 7 = 546 pixels and the generated invoice 36 * 7 =
    // 252.
    for (auto [grupo, caracteres] : {std::pair{grupoTotais.layout().container(), 78}, std::pair{grupoGerada.layout().container(), 36}})
        grupo->setMinimumWidth(grupo->fontMetrics().averageCharWidth() * caracteres);
    grupoTotais.stretch();
    grupoGerada.stretch();
    auto complementar = l7.group(QStringLiteral("gbNF_Complementar"), QStringLiteral("NF Complementar"));
    // The three boxes are not bound to the dataset. Their click handlers write S or N to the
    // record, and Atualizar_Solicitacao_Atual sets the ticks back from it. A fourth box of this
    // kind would need both halves.
    chkNF_Complementar_de_ICMS = complementar.layout().add<QCheckBox>(QStringLiteral("chkNF_Complementar_de_ICMS"));
    chkNF_Complementar_de_ICMS->setText(QStringLiteral("Nota Fiscal Complementar de ICMS"));
    chkNF_Complementar_de_IPI = complementar.layout().add<QCheckBox>(QStringLiteral("chkNF_Complementar_de_IPI"));
    chkNF_Complementar_de_IPI->setText(QStringLiteral("Nota Fiscal Complementar de IPI"));
    chkNF_Frete_Substituicao_Tributaria = complementar.layout().add<QCheckBox>(QStringLiteral("chkNF_Frete_Substituicao_Tributaria"));
    chkNF_Frete_Substituicao_Tributaria->setText(QStringLiteral("Frete pago por Substituição Tributária"));
    l7.stretch();

    auto aprovacao = form.group(QStringLiteral("gbResponsaveis"), QStringLiteral("Responsáveis pela Aprovação"));
    auto a1 = aprovacao.row();
    edtResponsavel_SolNF = Texto_Cabecalho(a1.layout(), QStringLiteral("Solicitante:"), "edtResponsavel_SolNF", 220);
    edtResp_Aprov_DeptoFisc = Texto_Cabecalho(a1.layout(), QStringLiteral("Depto Fiscal:"), "edtResp_Aprov_DeptoFisc", 220);
    a1.edit(c("Data_AprovSolNF_DeptoFisc"));
    btnAprova_DeptoFiscal = a1.layout().button(QStringLiteral("btnAprova_DeptoFiscal"), QStringLiteral("Aprovar"), [this] { btnAprova_DeptoFiscalClick(); });
    btnReprova_DeptoFiscal = a1.layout().button(QStringLiteral("btnReprova_DeptoFiscal"), QStringLiteral("Cancelar"), [this] { btnReprova_DeptoFiscalClick(); });
    btnDevolver_DeptoFiscal = a1.layout().button(QStringLiteral("btnDevolver_DeptoFiscal"), QStringLiteral("Devolver"), [this] { btnDevolver_DeptoFiscalClick(); });
    a1.stretch();
    auto a2 = aprovacao.row();
    edtResp_Aprov_SolNF = Texto_Cabecalho(a2.layout(), QStringLiteral("Gerência:"), "edtResp_Aprov_SolNF", 220);
    btnProcura_Outro_Responsavel = Botao_Procura_Cabecalho(a2.layout(), "btnProcura_Outro_Responsavel", QStringLiteral("Escolher outro Responsável pela Aprovação"),
                                              [this] { btnProcura_Outro_ResponsavelClick(); });
    a2.edit(c("Data_Aprovacao_SolNF"));
    a2.stretch();
    btnAprova_Gerencia = a2.layout().button(QStringLiteral("btnAprova_Gerencia"), QStringLiteral("Aprovar"), [this] { btnAprova_GerenciaClick(); });
    btnReprova_Gerencia = a2.layout().button(QStringLiteral("btnReprova_Gerencia"), QStringLiteral("Reprovar"), [this] { btnReprova_GerenciaClick(); });
    btnFinalizar = a2.layout().button(QStringLiteral("btnFinalizar"), QStringLiteral("Finalizar"), [this] { btnFinalizarClick(); });
    // Stays hidden until Definir_Permissao_Alteracao finds an open request that belongs to the
    // user and is not being edited.
    btnFinalizar->setVisible(false);
    btnCancelar_Solicitacao_NF =
        a2.layout().button(QStringLiteral("btnCancelar_Solicitacao_NF"), QStringLiteral("Cancelar"), [this] { btnCancelar_Solicitacao_NFClick(); });
    // Atualizar_Solicitacao_Atual decides on each refresh whether this button shows, from the
    // status and from a behaviour granted to the user.
    btnCancelar_Solicitacao_NF->setVisible(false);
    for (auto [botao, dica] : {std::pair{btnAprova_DeptoFiscal, "Aprovar"}, std::pair{btnReprova_DeptoFiscal, "Cancelar"},
                               std::pair{btnDevolver_DeptoFiscal, "Devolver"}, std::pair{btnAprova_Gerencia, "Aprovar"},
                               std::pair{btnReprova_Gerencia, "Reprovar"}})
        botao->setToolTip(QString::fromUtf8(dica));
    form.stretch();

    // ---- Pages ----
    auto *tbsFrete = vx::named(new QWidget, QStringLiteral("tbsDetalhes_Frete"));
    pcPadrao->addTab(tbsFrete, QStringLiteral("Detalhes do Frete"));
    // The tabs are built on the same data source as the main page, so their controls edit the same
    // request and are saved by the same confirmation.
    vx::FieldForm frete(tbsFrete, Ds_padrao);
    auto f1 = frete.row();
    dblkpTipo_Caminhao = f1.lookup(c("ID_Tipo_Caminhao"), cdsPG_Tipo_Caminhao, QStringLiteral("ID_Tipo_Caminhao"),
                                   QStringLiteral("Descricao_Tipo_Caminhao"), QStringLiteral("dblkpTipo_Caminhao"));
    f1.calc(c("Custo_Unit_Frete_por_Tonelada"));
    f1.calc(c("Aliquota_ICMS_Frete"));
    f1.stretch();
    auto f2 = frete.row();
    dbcalcCapacidade_Total_de_Carga = f2.calc(c("Capacidade_Total_de_Carga"));
    cboCalculo_por_Capac_Tot_de_Carga = f2.yesNo(c("Calculo_por_Capac_Tot_de_Carga"), QStringLiteral("cboCalculo_por_Capac_Tot_de_Carga"));
    f2.stretch();
    auto f3 = frete.row();
    dbcalcTransporte_Custos_Adicionais = f3.calc(c("Transporte_Custos_Adicionais"));
    dbedtObserv_Transporte_Custos_Adic = f3.edit(c("Observ_Transporte_Custos_Adic"));
    f3.stretch();
    frete.stretch();

    tbsNFe_Contabilidade = vx::named(new QWidget, QStringLiteral("tbsNFe_Contabilidade"));
    pcPadrao->addTab(tbsNFe_Contabilidade, QStringLiteral("Nota Fiscal Eletrônica/Contabilidade"));
    vx::FieldForm nfe(tbsNFe_Contabilidade, Ds_padrao);
    auto n1 = nfe.row();
    // The series and the number of the referenced invoice can be changed here through the search
    // button alone. That way the two arrive together and belong to the same invoice.
    n1.edit(c("NF_Referenciada_ID_Serie"))->setReadOnly(true);
    dbedtNF_Referenciada = n1.edit(c("NF_Referenciada_ID_Nota_Fiscal"));
    dbedtNF_Referenciada->setReadOnly(true);
    btnProcura_NF_Referenciada = Botao_Procura_Cabecalho(n1.layout(), "btnProcura_NF_Referenciada", QStringLiteral("Procurar Nota Fiscal Referenciada"),
                                            [this] { btnProcura_NF_ReferenciadaClick(); });
    n1.stretch();
    auto contas = nfe.group(QStringLiteral("gbContas_Contabeis"), QStringLiteral("Contas Contábeis")).row();
    // The account code is stored in the record, while its description next to it is plain text
    // looked up separately. Both have to change together, which is why the code cannot be typed.
    contas.edit(c("ID_CContabil_CPartida_Estoque"), QStringLiteral("dbedtContra_Partida_Estoque"))->setReadOnly(true);
    edtConta_CPartida_Estoque = Texto_Cabecalho(contas.layout(), QStringLiteral("Contra Partida Estoque:"), "edtConta_CPartida_Estoque", 260);
    btnProcura_Conta_CPartida = Botao_Procura_Cabecalho(contas.layout(), "btnProcura_Conta_CPartida", QStringLiteral("Procurar Conta Contábil"),
                                           [this] { btnProcura_Conta_CPartidaClick(); });
    contas.stretch();
    nfe.stretch();

    auto *tbsComplementar = vx::named(new QWidget, QStringLiteral("tbsNF_Complementar"));
    pcPadrao->addTab(tbsComplementar, QStringLiteral("NF Complementar"));
    vx::FieldForm comp(tbsComplementar, Ds_padrao);
    auto p1 = comp.row();
    dbcalcNF_Complementar_ICMS_Aliquota = p1.calc(c("NF_Complementar_ICMS_Aliquota"));
    p1.calc(c("NF_Complementar_ICMS_Reducao"));
    dbcalcNF_Complementar_ICMS_Base = p1.calc(c("NF_Complementar_ICMS_Base"));
    p1.stretch();
    auto p2 = comp.row();
    p2.calc(c("NF_Complementar_IPI_Aliquota"));
    p2.calc(c("NF_Complementar_IPI_Base"));
    p2.stretch();
    comp.stretch();

    // ---- Toolbar: the third parties' registers ----
    vx::ToolBarBuilder bar(Too_padrao, static_cast<QHBoxLayout *>(Too_padrao->layout()));
    bar.separator();
    btnDados_Cliente = bar.button(QStringLiteral("btnDados_Cliente"), QStringLiteral("cliente"), QStringLiteral("Dados do Cliente"),
                                  [this] { btnDados_ClienteClick(); });
    btnDados_Cliente_Entrega = bar.button(QStringLiteral("btnDados_Cliente_Entrega"), QStringLiteral("dados_cliente_entrega"),
                                          QStringLiteral("Dados do Cliente (Entrega)"), [this] { btnDados_Cliente_EntregaClick(); });
    btnCriar_Solicitacao_Reentrada = bar.button(QStringLiteral("btnCriar_Solicitacao_Reentrada"), QStringLiteral("solicitacao_nf_reentrada"),
                                                QStringLiteral("Criar Sol. de NF de Reentrada de Industrialização"),
                                                [this] { btnCriar_Solicitacao_ReentradaClick(); });

    // ---- Events ----
    Habilitar_Controles_Edicao(false);
    vx::onClick(chkNF_Complementar_de_ICMS, [this] { chkNF_Complementar_de_ICMSClick(); });
    vx::onClick(chkNF_Complementar_de_IPI, [this] { chkNF_Complementar_de_IPIClick(); });
    vx::onClick(chkNF_Frete_Substituicao_Tributaria, [this] { chkNF_Frete_Substituicao_TributariaClick(); });
    dbcboNota_Fiscal_de_Entrada->onChange = [this] { dbcboNota_Fiscal_de_EntradaChange(); };
    // This rule and the next hang on the field and not on the combo, so they follow the value
    // written to the record. Their handlers test Atualizando_ and the editing state before
    // touching anything.
    c("ID_Entrada_Saida")->onChange = [this](vx::Field &) { dblkpEntrada_SaidaChange(); };
    c("ID_Tipo_Caminhao")->onChange = [this](vx::Field &) { dblkpTipo_CaminhaoChange(); };
    // The buttons of this tab depend on the state of the request at the moment the tab is entered,
    // so they are worked out again each time it becomes the current one.
    QObject::connect(pcPadrao, &QTabWidget::currentChanged, this, [this](int) {
        if (pcPadrao->currentWidget() == tbsNFe_Contabilidade)
            vx::guarded([this] { tbsNFe_ContabilidadeShow(); });
    });
    // Fills what the user does not type: company, requester, open status and default approver. The
    // yes/no columns get N, since some of them are required and the rules compare them with S or
    // N. The complementary invoice figures start at zero and not at null.
    cdsFA_Solicitacao_NF.onNewRecord = [this](vx::ClientDataSet &) {
        const auto definir = [this](const char *campo, const vx::Value &valor) {
            cdsFA_Solicitacao_NF.fieldByName(QString::fromLatin1(campo))->setValue(valor);
        };
        const QDateTime agora = Agora_em_Segundos();
        cdsFA_Solicitacao_NF.fieldByName(QStringLiteral("Data_Inclusao_SolNF"))->setAsDateTime(agora);
        definir("ID_Empresa", vx::Value(qint64(frmMain->Empresa_Atual)));
        definir("ID_Responsavel_SolNF", vx::Value(qint64(frmMain->Entidade_Atual)));
        definir("ID_Status_Solicitacao_NF", vx::Value(qint64(vx::domain::Status_Solicitacao_NF::Aberta)));
        // Taken from the member that Definir_Responsavel_Aprovacao_Padrao sets, so that routine
        // has to run before a record is created. Another approver chosen on one request does not
        // change this default.
        definir("ID_Resp_Aprov_SolNF", vx::Value(qint64(ID_Resp_Aprov_SolNF)));
        for (const char *sn : {"NF_Complementar_de_ICMS", "NF_Complementar_de_IPI", "NF_Frete_Substituicao_Tributaria", "NF_de_Entrada",
                               "Calculo_por_Capac_Tot_de_Carga"})
            definir(sn, vx::Value(QStringLiteral("N")));
        for (const char *zero : {"NF_Complementar_ICMS_Aliquota", "NF_Complementar_ICMS_Reducao", "NF_Complementar_ICMS_Base",
                                 "NF_Complementar_IPI_Aliquota", "NF_Complementar_IPI_Base"})
            cdsFA_Solicitacao_NF.fieldByName(QString::fromLatin1(zero))->setAsDecimal(vx::Decimal());
    };
    // Reopening and locating move the cursor too. Without the test, each such move would reload
    // the items and all the names for a record that is only being passed over.
    cdsFA_Solicitacao_NF.afterScroll = [this](vx::ClientDataSet &) {
        if (!Atualizando_)
            Atualizar_Solicitacao_Atual();
    };

    // 4-6. The work list, the default approver, the list opened.
    Atalhos_Somente_Habilitados = true;
    // Runs before the list is opened, so the approver is known by the time a record can be
    // included.
    Definir_Responsavel_Aprovacao_Padrao();
    // Opening the list moves the cursor, and the flag keeps that from causing a refresh. It is
    // cleared before the explicit call below because Atualizar_Solicitacao_Atual returns at once
    // while it is set.
    Atualizando_ = true;
    Abrir_Cadastro(QStringLiteral("SFA"), QStringLiteral("dspFA_Solicitacao_NF"), Montar_SQL_Solicitacoes());
    Atualizando_ = false;
    Atualizar_Solicitacao_Atual();
}

// ---- Opening ----

void TfrmFA_Solicitacao_NF::FormShow()
{
    TfrmPadraoCadastro::FormShow();
    if (const QVariant v = vx::takeProperty(this, "ID_Solicitacao_NF_Selecionada"); v.isValid())
        ID_Solicitacao_NF_Selecionada = v.toInt();
    if (ID_Solicitacao_NF_Selecionada > 0) {
        // The default select is replaced as well as the current one. Leaving the filter dialog
        // without a filter therefore returns to the selected request and not to the work list.
        Sentenca_SQL_Padrao = Montar_SQL_Solicitacoes();
        Sentenca_SQL_Atual = Sentenca_SQL_Padrao;
        Reabrir_Solicitacoes(false);
    }
}

// Builds the work list from three groups: the user's own open requests, those waiting for
// management with the user as approver, and the finalised ones when the user has the fiscal
// behaviour in the request's company. For user 7, %1 becomes 7 in all three places. The five
// values are replaced in a single arg call.
QString TfrmFA_Solicitacao_NF::Montar_SQL_Solicitacoes() const
{
    const QString usuario = vx::sqlNumber(frmMain->Entidade_Atual);
    QString s = QStringLiteral("Select A.*  From FA_Solicitacao_NF A Where A.ID_Empresa = ") + vx::sqlNumber(frmMain->Empresa_Atual);
    // A selected request skips the rules on status and user but keeps the company filter, so it
    // can be shown even when it would not be in the user's work list.
    if (ID_Solicitacao_NF_Selecionada > 0)
        return s + QStringLiteral("   and A.ID_Solicitacao_NF = ") + vx::sqlNumber(ID_Solicitacao_NF_Selecionada);
    return s + QStringLiteral(" and (    ((A.ID_Responsavel_SolNF = %1) And (ID_Status_Solicitacao_NF = %2))    Or "
                              "    ((A.ID_Resp_Aprov_SolNF = %1) And (ID_Status_Solicitacao_NF = %3))    Or "
                              "    (((Select COUNT(*)         From CA_Entidade_Comportamento         Where ID_Entidade = %1"
                              "          and ID_Empresa = A.ID_Empresa          and ID_Comportamento = %4)> 0)"
                              " And (ID_Status_Solicitacao_NF = %5))  )")
                   .arg(usuario, vx::sqlNumber(vx::domain::Status_Solicitacao_NF::Aberta), vx::sqlNumber(vx::domain::Status_Solicitacao_NF::Aguardando_Gerencia), vx::sqlNumber(vx::domain::Comportamento::Depto_Fiscal_Solicitacao_NF),
                        vx::sqlNumber(vx::domain::Status_Solicitacao_NF::Finalizada));
}

// Shapes the items for display. A row with pieces shows them as its quantity with the unit PCS, so
// 2.5 TON with 10 pieces appears as 10.000 PCS. Series A with lot 7 becomes A000007, and a row
// without a lot gets an empty text. The description is the lot's, else the item's, else the
// product's. A null series matches no lot in the join, so such a row falls through to the item's
// text.
QString TfrmFA_Solicitacao_NF::Montar_SQL_Itens_Solicitacao() const
{
    return QStringLiteral(
               "Select A.ID_Produto, A.Descricao_Item_SolNF, A.Preco_Unitario_Item_SolNF, A.Aliquota_ICMS_SolNF, A.Reducao_ICMS_SolNF,"
               " A.Aliquota_IPI_SolNF, A.ID_Empresa, A.Serie_Lote, A.ID_Lote, A.ID_Solicitacao_NF, A.ID_Solicitacao_NF_Item,"
               " A.Quantidade_Pecas_Item_SolNF, A.ID_Almoxarifado, A.ID_Terceiro, A.ID_Pedido_Venda, A.ID_Pedido_Venda_Item,"
               " A.Data_Entrega_Item_PV, A.Outras_Despesas_Acessorias, A.ID_Ativo_Fixo,"
               " Case When IsNull(A.Quantidade_Pecas_Item_SolNF, 0) > 0 Then Cast(A.Quantidade_Pecas_Item_SolNF as Decimal(18, 3))"
               " Else A.Quantidade_Item_SolNF End as Quantidade_Item_SolNF,"
               " Case When IsNull(A.Quantidade_Pecas_Item_SolNF, 0) > 0 Then 'PCS' Else A.Codigo_Unidade End as Codigo_Unidade,"
               " Case When A.ID_Lote Is Null Then '' Else RTrim(LTrim(IsNull(A.Serie_Lote, ''))) +"
               " Right('000000' + Cast(A.ID_Lote as VarChar(6)), 6) End as Numero_de_Lote,"
               " IsNull(C.Descricao_Lote, IsNull(A.Descricao_Item_SolNF, B.Descricao_Produto)) as Descricao_Item"
               "  From FA_Solicitacao_NF_Item A"
               "  Left Outer Join CE_Produto B On B.ID_Empresa = A.ID_Empresa and B.ID_Produto = A.ID_Produto"
               "  Left Outer Join CE_Lote C On C.ID_Empresa = A.ID_Empresa and C.ID_Lote = A.ID_Lote and C.Serie_Lote = A.Serie_Lote"
               " Where A.ID_Empresa = %1   and A.ID_Solicitacao_NF = %2"
               " Order By A.ID_Solicitacao_NF, A.ID_Solicitacao_NF_Item")
        .arg(vx::sqlNumber(frmMain->Empresa_Atual), vx::sqlNumber(Inteiro("ID_Solicitacao_NF")));
}

// The default approver is the parent of the current user's entity. A null parent, an empty answer
// or a text that is not a number all become 0, and the user then stands as approver of their own
// requests.
void TfrmFA_Solicitacao_NF::Definir_Responsavel_Aprovacao_Padrao()
{
    const QString pai = Select_Generico_Valor_SFA(QStringLiteral("Select IsNull(ID_Entidade_Pai, 0)  From CA_Entidade  Where ID_Entidade = ")
                                                  + vx::sqlNumber(frmMain->Entidade_Atual));
    ID_Resp_Aprov_SolNF = int(vx::strToIntDef(pai.trimmed(), 0));
    if (ID_Resp_Aprov_SolNF == 0)
        ID_Resp_Aprov_SolNF = frmMain->Entidade_Atual;
}

// ---- Record change ----

void TfrmFA_Solicitacao_NF::Atualizar_Solicitacao_Atual()
{
    if (Atualizando_)
        return;
    Atualizando_ = true;
    const int usuario = frmMain->Entidade_Atual;
    const int status = int(Inteiro("ID_Status_Solicitacao_NF"));
    // Items of the current request, for the grid and for the rules that follow.
    Reabrir_Tabela(cdsFA_Solicitacao_NF_Item, Montar_SQL_Itens_Solicitacao());
    // 1.
    dblkpStatus_Solicitacao_NF->setToolTip(dblkpStatus_Solicitacao_NF->currentText());
    // 2.
    const bool solicitante = Inteiro("ID_Responsavel_SolNF") == usuario;
    // Two cases allow changes: a finalised request for a user with the fiscal behaviour, and an
    // open one for its requester. A request waiting for management may appear in the approver's
    // list, but that gives no right to edit it.
    const bool direito = (status == vx::domain::Status_Solicitacao_NF::Finalizada && frmMain->Verificar_Comportamento_Entidade(vx::domain::Comportamento::Depto_Fiscal_Solicitacao_NF, false))
                         || (status == vx::domain::Status_Solicitacao_NF::Aberta && solicitante);
    Definir_Permissao_Alteracao(direito);
    // 3-4.
    Habilitar_Botoes_Aprovacao();
    // Independent of the right to change: a user may be unable to edit the request and still be
    // offered its cancellation, given the status and the behaviour tested here.
    btnCancelar_Solicitacao_NF->setVisible((status == 4 || status == 5) && frmMain->Verificar_Comportamento_Entidade(vx::domain::Comportamento::Cancelar_Solicitacao_NF, false));
    // 5-7.
    Carregar_Descricoes_Capa();
    Calcular_Totais_Solicitacao();
    // The tick is set by comparing with S, so N, a null and a list without records all leave the
    // box empty.
    chkNF_Complementar_de_ICMS->setChecked(Texto("NF_Complementar_de_ICMS") == QLatin1String("S"));
    chkNF_Complementar_de_IPI->setChecked(Texto("NF_Complementar_de_IPI") == QLatin1String("S"));
    chkNF_Frete_Substituicao_Tributaria->setChecked(Texto("NF_Frete_Substituicao_Tributaria") == QLatin1String("S"));
    // 8.
    Abrir_Operacoes(dbcboNota_Fiscal_de_Entrada->currentText() == QStringLiteral("Sim") ? QStringLiteral("E") : QStringLiteral("S"));
    // 9.
    edtConta_CPartida_Estoque->setText(
        Select_Generico_Valor_SFA(QStringLiteral("Select Descricao_Conta_Contabil From CT_Plano_Conta Where ID_Empresa = ")
                                  + vx::sqlNumber(frmMain->Empresa_Atual) + QStringLiteral("   and ID_Conta_Contabil = ")
                                  + vx::sqlText(Texto("ID_CContabil_CPartida_Estoque")))
            .trimmed());
    // Cleared as the last step, after the lookups and boxes have been reset. Clearing it sooner
    // would let their change handlers run on values that were merely being displayed.
    Atualizando_ = false;
}

// Stores the right for later, since btnAlterarClick and the item window read
// Permitidas_Alteracoes, and applies it to the buttons. It depends on the item dataset already
// belonging to the current request.
void TfrmFA_Solicitacao_NF::Definir_Permissao_Alteracao(bool Permitir)
{
    Permitidas_Alteracoes = Permitir;
    const int status = int(Inteiro("ID_Status_Solicitacao_NF"));
    const bool solicitante = Inteiro("ID_Responsavel_SolNF") == frmMain->Entidade_Atual;
    // Finalising needs more than the right to change: the request must be open, owned by the user
    // and not in the middle of an edit. A fiscal user who may edit a finalised request does not
    // see this button.
    btnFinalizar->setVisible(Permitir && status == vx::domain::Status_Solicitacao_NF::Aberta && solicitante && !Editando());
    // The customers may change while the request has no items, or while it is being included. For
    // a saved request with one item, an edit leaves both customer buttons disabled but still
    // enables the carrier's.
    const bool terceiros = Permitir && Editando() && (!Possui_Itens() || Inserindo());
    btnProcura_Cliente->setEnabled(terceiros);
    btnProcura_Cliente_Entrega->setEnabled(terceiros);
    btnProcura_Transportadora->setEnabled(Permitir && Editando());
}

// Fetches the seven names of the header in one query, each as a subselect. A number that is
// missing or unknown gives a null in its own column without losing the other names.
void TfrmFA_Solicitacao_NF::Carregar_Descricoes_Capa()
{
    const QString empresa = vx::sqlNumber(frmMain->Empresa_Atual);
    const Vetor_Dinamico_Padrao nomes = Select_Generico_Linha_SFA(
        QStringLiteral("Select (Select Razao_Social From PG_Terceiro Where ID_Terceiro = %1 and ID_Empresa = %8),"
                       " (Select Razao_Social From PG_Terceiro Where ID_Terceiro = %2 and ID_Empresa = %8),"
                       " (Select Nome_Razao_Transportadora From PG_Transportadora Where ID_Transportadora = %3 and ID_Empresa = %8),"
                       " (Select Descricao_Entidade From CA_Entidade Where ID_Entidade = %4),"
                       " (Select Descricao_Entidade From CA_Entidade Where ID_Entidade = %5),"
                       " (Select Descricao_Entidade From CA_Entidade Where ID_Entidade = %6),"
                       " (Select Descricao_Resu_Cond_Pagto From PG_Condicao_Pagamento Where ID_Empresa = %8 and ID_Condicao_Pagamento = %7)")
            .arg(vx::sqlNumber(Inteiro("ID_Terceiro")), vx::sqlNumber(Inteiro("ID_Terceiro_Entrega")), vx::sqlNumber(Inteiro("ID_Transportadora")),
                 vx::sqlNumber(Inteiro("ID_Responsavel_SolNF")), vx::sqlNumber(Inteiro("ID_Resp_Aprov_SolNF")),
                 vx::sqlNumber(Inteiro("ID_Resp_AprovSolNF_DeptoFisc")), vx::sqlNumber(Inteiro("ID_Condicao_Pagamento")), empresa));
    // The order must be that of the columns in the select above: approver fifth, fiscal department
    // sixth, payment condition seventh. Swapping two entries would put a name in the wrong box
    // without any error.
    QLineEdit *const destinos[] = {edtCliente, edtCliente_Entrega, edtTransportadora, edtResponsavel_SolNF,
                                   edtResp_Aprov_SolNF, edtResp_Aprov_DeptoFisc, edtCondicao_Pagamento};
    // The bound is written by hand, so a new column needs a new entry in the array and a larger
    // number here.
    for (int i = 0; i < 7; ++i)
        destinos[i]->setText(nomes.value(i).trimmed());
    Reabrir_Tabela(cdsPG_Tipo_Caminhao, QStringLiteral("Select *  From PG_Tipo_Caminhao"));
}

// Lists the available operations of one direction, E for entry or S for exit. The operation combo
// offers nothing from the other direction, so whoever changes the direction must call this too.
void TfrmFA_Solicitacao_NF::Abrir_Operacoes(const QString &Tipo)
{
    Reabrir_Tabela(cdsPG_Entrada_Saida, QStringLiteral("Select *  From PG_Entrada_Saida  Where ID_Empresa = ") + vx::sqlNumber(frmMain->Empresa_Atual)
                                            + QStringLiteral("   and Tipo_Entrada_Saida = ") + vx::sqlText(Tipo)
                                            + QStringLiteral("   and Entrada_Saida_Disponivel = ") + vx::sqlText(QStringLiteral("S"))
                                            + QStringLiteral(" Order By Descricao_Entrada_Saida "));
}

// ---- Include, edit, delete, confirm, cancel ----

void TfrmFA_Solicitacao_NF::Habilitar_Controles_Edicao(bool Habilitar)
{
    // These are the controls switched by hand as a group. The call enables the direction combo
    // without asking about items, so a caller with finer rules, such as btnAlterarClick, has to
    // apply them afterwards.
    for (QWidget *w : std::initializer_list<QWidget *>{chkNF_Complementar_de_ICMS, chkNF_Complementar_de_IPI, chkNF_Frete_Substituicao_Tributaria,
                                                       dbcboNota_Fiscal_de_Entrada, dblkpTipo_Caminhao, dbcalcTransporte_Custos_Adicionais,
                                                       cboCalculo_por_Capac_Tot_de_Carga, dbcalcCapacidade_Total_de_Carga,
                                                       dbedtObserv_Transporte_Custos_Adic})
        w->setEnabled(Habilitar);
}

// Does nothing while another edit is open, so a request in progress is not disturbed by a second
// inclusion.
void TfrmFA_Solicitacao_NF::btnIncluirClick()
{
    if (Editando())
        return;
    Habilitar_Controles_Edicao(true);
    // An earlier edit of a request with items may have left these three disabled. A new request
    // has no items yet, so they are opened again explicitly.
    dblkpEntrada_Saida->setEnabled(true);
    dblkpDestino_Venda->setEnabled(true);
    btnProcura_Condicao_Pagamento->setEnabled(true);
    TfrmPadraoCadastro::btnIncluirClick();
    // Refreshes for the new record, so the item grid, the names and the ticks no longer show the
    // request that was current before.
    Atualizar_Solicitacao_Atual();
}

// The refusals come first, in order: no record, no right to change, request tied to a reentry
// invoice. After that the base class starts the edit, and the controls are narrowed according to
// the items.
void TfrmFA_Solicitacao_NF::btnAlterarClick()
{
    if (!cdsFA_Solicitacao_NF.active() || cdsFA_Solicitacao_NF.isEmpty())
        return;
    // The flag was worked out by the last refresh from the status and the user, so this test
    // relies on the window having been refreshed for the current record.
    if (!Permitidas_Alteracoes) {
        vx::information(QStringLiteral("Essa solicitação não pode ser alterada."));
        return;
    }
    // A request with a reentry invoice number is closed to editing even for a user who otherwise
    // has the right.
    if (Inteiro("NF_Reentrada_ID_Nota_Fiscal") > 0) {
        vx::information(QStringLiteral("Não podem ser efetuadas alterações nas Solicitação de Nota Fiscal de Reentrada!!!"));
        return;
    }
    // The same lock that chkNF_Complementar_de_ICMSClick applies when the box is ticked. It is
    // repeated here because opening an existing request for editing involves no click on the box.
    if (chkNF_Complementar_de_ICMS->isChecked() && Operacao_Entre({"604 E"})) {
        dbcalcNF_Complementar_ICMS_Aliquota->setEnabled(false);
        dbcalcNF_Complementar_ICMS_Base->setEnabled(false);
    }
    TfrmPadraoCadastro::btnAlterarClick();
    // If the base class did not enter edit mode, the controls stay as they were and do not open
    // over a record that cannot take changes.
    if (!Editando())
        return;
    Habilitar_Controles_Edicao(true);
    // Items tie the request to its direction, operation, condition and destination.
    const bool livre = !Possui_Itens();
    // These four lines must come after Habilitar_Controles_Edicao, which has just enabled this
    // combo. In the opposite order a request with items could have its direction changed.
    dbcboNota_Fiscal_de_Entrada->setEnabled(livre);
    dblkpEntrada_Saida->setEnabled(livre);
    btnProcura_Condicao_Pagamento->setEnabled(livre);
    dblkpDestino_Venda->setEnabled(livre);
    Atualizar_Solicitacao_Atual();
}

void TfrmFA_Solicitacao_NF::btnExcluirClick()
{
    if (!cdsFA_Solicitacao_NF.active() || cdsFA_Solicitacao_NF.isEmpty())
        return;
    // Deleting is narrower than editing: the request must be open and belong to the user. A fiscal
    // user who may change a finalised request still cannot delete it.
    if (Inteiro("ID_Status_Solicitacao_NF") != vx::domain::Status_Solicitacao_NF::Aberta || Inteiro("ID_Responsavel_SolNF") != frmMain->Entidade_Atual) {
        vx::information(QStringLiteral("Essa solicitação não pode ser excluída."));
        return;
    }
    TfrmPadraoCadastro::btnExcluirClick();
    Atualizar_Solicitacao_Atual();
}

// After the base class drops the edit, the refresh is what restores the ticks and the names, since
// those controls are not bound to the record and would keep the abandoned choices.
void TfrmFA_Solicitacao_NF::btnCancelarClick()
{
    TfrmPadraoCadastro::btnCancelarClick();
    Habilitar_Controles_Edicao(false);
    Atualizar_Solicitacao_Atual();
}

// Checks the header in sequence and stops at the first rule broken, so the user sees one message
// at a time. It changes nothing in the record. btnconfirmarClick calls it before the base class
// saves, and a false result leaves the edit open.
bool TfrmFA_Solicitacao_NF::Verificar_Capa()
{
    const QString empresa = vx::sqlNumber(frmMain->Empresa_Atual);
    const qint64 cliente = Inteiro("ID_Terceiro");
    const qint64 condicao = Inteiro("ID_Condicao_Pagamento");
    const qint64 destino = Inteiro("ID_Destino_Venda");
    // An exit invoice is one whose NF_de_Entrada is N, the default of a new record. The carrier
    // and truck rules below apply to exits alone.
    const bool saida = Texto("NF_de_Entrada") == QLatin1String("N");
    // Shows the message and returns false, so each rule can be written as one return.
    const auto recusar = [](const QString &texto) {
        vx::information(texto);
        return false;
    };
    // 1. The customer blocked by credit.
    if (!Verificar_Cliente_Bloqueado_Credito())
        return recusar(QStringLiteral("Cliente bloqueado para faturamento pelo Crédito. Favor verificar!"));
    // 2-3. Complementary invoices carry their totals.
    const auto valor = [this](const char *campo) { return cdsFA_Solicitacao_NF.fieldByName(QString::fromLatin1(campo))->asDecimal(); };
    // The total must be greater than zero, so both zero and a negative value are refused.
    // Operations 602 S and 605 S are exempt and may go on without it.
    if (Texto("NF_Complementar_de_ICMS") == QLatin1String("S") && valor("Valor_Total_do_ICMS") <= vx::Decimal() && !Operacao_Entre({"602 S", "605 S"}))
        return recusar(QStringLiteral("É obrigatório informar o Valor Total do ICMS para a emissão de uma NF Complementar!"));
    // The same rule for IPI, but with no exempt operation.
    if (Texto("NF_Complementar_de_IPI") == QLatin1String("S") && valor("Valor_Total_do_IPI") <= vx::Decimal())
        return recusar(QStringLiteral("É obrigatório informar o Valor Total do IPI para a emissão de uma NF Complementar!"));
    // 4-7. The destination.
    if (condicao > 0 && destino < 1)
        return recusar(QStringLiteral("Sempre que selecionada uma Condição de Pagto. é obrigatória a seleção do Destino da Venda!"));
    const vx::Field *campoDestino = cdsFA_Solicitacao_NF.fieldByName(QStringLiteral("ID_Destino_Venda"));
    // Compares the value loaded with the one now in the record, so the rule holds whatever state
    // the combo is in. With one item, a destination loaded as 1 and now 3 is refused, and one left
    // at 1 passes.
    if (Possui_Itens() && campoDestino->oldValue() != campoDestino->value())
        return recusar(QStringLiteral("Não é permitido alterar o Destino da Venda de uma solicitação que contenha itens!!!"));
    // The counterpart of the rule that a payment condition needs a destination: a destination
    // needs a condition, unless the operation is one of the returns.
    if (destino > 0 && condicao <= 0 && !Operacao_Entre(kSNF_Devolucoes))
        return recusar(QStringLiteral("Somente é possível selecionar um Destino de Venda / Devolução se a Nota Fiscal possuir Condição de Pagamento"
                                      " ou um CFOP de Devolução!"));
    // The query counts a match when customer and company share the country and differ in state. A
    // company in SP with a customer in RJ gives 1 and passes; a customer in SP gives 0 and is
    // refused. A null state satisfies no comparison in SQL, so it also counts 0.
    if (destino == 2
        && vx::strToIntDef(Select_Generico_Valor_SFA(QStringLiteral("Select Count(*) as Contador  From PG_Empresa A, PG_Terceiro B  Where A.ID_Empresa = ")
                                                     + empresa + QStringLiteral("   and B.ID_Terceiro = ") + vx::sqlNumber(cliente)
                                                     + QStringLiteral("   and B.ID_Pais = A.ID_Pais    and B.Codigo_Estado <> A.Codigo_Estado "))
                               .trimmed(),
                           0)
               < 1)
        return recusar(QStringLiteral("O Destino da Venda como Consumidor Final Não Contribuinte de ICMS somente é permitida para operações de venda"
                                      " Interestaduais!"));
    // 8-10. Transport.
    const qint64 frete = Inteiro("ID_Responsavel_Frete");
    const qint64 transportadora = Inteiro("ID_Transportadora");
    if (saida && frete == 1 && transportadora <= 0)
        return recusar(QStringLiteral("Obrigatória a seleção da Transportadora"));
    if (transportadora > 0) {
        // The billing type lives in the carrier's register, so it takes a query, made only when a
        // carrier was chosen. A null type or an unknown carrier becomes 0, and the truck type is
        // then not demanded.
        const qint64 cobranca = vx::strToIntDef(
            Select_Generico_Valor_SFA(QStringLiteral("Select IsNull(ID_Tipo_Cobranca_Transporte, 0) as ID_Tipo_Cobranca_Transporte  From PG_Transportadora"
                                                     "  Where ID_Transportadora = ")
                                      + vx::sqlNumber(transportadora))
                .trimmed(),
            0);
        // All four conditions are needed for the refusal: freight responsibility 1, an exit
        // invoice, billing type 1 and no truck type. Changing any one of them lets the request
        // pass this rule.
        if (frete == 1 && saida && cobranca == 1 && Inteiro("ID_Tipo_Caminhao") < 1)
            return recusar(QStringLiteral("Obrigatório informar o Tipo do Caminhão!"));
    }
    // Extra costs with freight responsibility 1 must be explained. Texto trims its result, so a
    // reason made of blanks counts as missing.
    if (dblkpResponsavel_Frete->keyValue().toInt() == 1 && valor("Transporte_Custos_Adicionais") > vx::Decimal()
        && Texto("Observ_Transporte_Custos_Adic").isEmpty())
        return recusar(QStringLiteral("Obrigatório informar o motivo dos Custos Adicionais de Transporte quando o valor estiver preenchido!"));
    // 11. The destination allowed for the customer.
    if (destino > 0 && !Verificar_Destino_Venda_Disponivel())
        return recusar(QStringLiteral("Destino da Venda não disponível para este Cliente. Contatar Depto. Fiscal!"));
    // 12. Transfers.
    if (destino > 0 && destino != 1 && Operacao_Entre({"151 S", "152 E"}))
        return recusar(QStringLiteral("Solicitações de Transferência aceitam somente \"Industrialização\" como Destino da Venda"));
    // Reaching this point means that no rule above refused the header, and the caller may save.
    return true;
}

// Saves the header and puts the window back on the same request. The number is read after the
// save, the list is reopened, the request is located, and then the freight cost is updated for it.
// The final refresh runs after a failed save as well.
void TfrmFA_Solicitacao_NF::btnconfirmarClick()
{
    if (!Editando())
        return;
    // A false result ends the confirmation before the header is checked, with the edit still open.
    if (!Gravar_Controle_Atual())
        return;
    // Read before saving, because a successful save ends the insert state and Inserindo would then
    // answer false.
    const bool inclusao = Inserindo();
    if (!Verificar_Capa()) {
        Atualizar_Solicitacao_Atual();
        return;
    }
    TfrmPadraoCadastro::btnconfirmarClick();
    if (Atualizacao_OK) {
        // The list has no order of its own: a new request is found by the number the server gave
        // it, not taken as the last row.
        const qint64 salva = Inteiro("ID_Solicitacao_NF");
        // Going to the last row is the fallback for an inclusion whose number did not come back. A
        // new request saved as 120 passes false here and is found by that number.
        Reabrir_Solicitacoes(inclusao && salva <= 0);
        if (salva > 0) {
            // The flag keeps the move made by locate from causing a refresh, since one is made at
            // the end of the method.
            Atualizando_ = true;
            cdsFA_Solicitacao_NF.locate(QStringLiteral("ID_Solicitacao_NF"), vx::Value(salva));
            Atualizando_ = false;
        }
        // Must follow the locate above, because it takes the request number from the current row.
        Atualizar_Custo_Frete_Solicitacao();
        // Reached after a successful save only. After a failure the controls remain enabled, so
        // the user can correct the values and confirm again.
        Habilitar_Controles_Edicao(false);
    }
    Atualizar_Solicitacao_Atual();
}

// Asks the server to update the freight cost and then reloads the list to show the result. It
// reloads without refreshing the window, so a caller must run Atualizar_Solicitacao_Atual
// afterwards, as both callers here do.
void TfrmFA_Solicitacao_NF::Atualizar_Custo_Frete_Solicitacao()
{
    // Kept in a variable because reopening the list moves the cursor, after which Inteiro would
    // answer for another row.
    const qint64 solicitacao = Inteiro("ID_Solicitacao_NF");
    {
        // The waiting message lives until the end of this block, so it covers the server command
        // and is gone before the list is reloaded.
        Mensagem_Aguarde aguarde;
        QDomDocument comando;
        Criar_Raiz_XML(comando, QStringLiteral("atualizar_fa_solicitacao_nf_custo_frete"));
        Adicionar_Elemento_XML(comando, QStringLiteral("id_empresa"), QString::number(frmMain->Empresa_Atual));
        Adicionar_Elemento_XML(comando, QStringLiteral("id_solicitacao_nf"), QString::number(solicitacao));
        Enviar_Comando_SFA(Texto_Comando_XML(comando));
    }
    Atualizando_ = true;
    Reabrir_Tabela(cdsFA_Solicitacao_NF, Sentenca_SQL_Atual);
    cdsFA_Solicitacao_NF.locate(QStringLiteral("ID_Solicitacao_NF"), vx::Value(solicitacao));
    Atualizando_ = false;
}

// Reopens the list with the current select and tries to stay on the same request, whose number has
// to be read before the rows are replaced. If there was no current request, the cursor stays where
// the reopening left it.
void TfrmFA_Solicitacao_NF::Reabrir_Solicitacoes(bool Ir_para_Ultimo)
{
    const qint64 atual = Inteiro("ID_Solicitacao_NF");
    Atualizando_ = true;
    Reabrir_Tabela(cdsFA_Solicitacao_NF, Sentenca_SQL_Atual);
    if (Ir_para_Ultimo)
        cdsFA_Solicitacao_NF.last();
    else if (atual > 0)
        cdsFA_Solicitacao_NF.locate(QStringLiteral("ID_Solicitacao_NF"), vx::Value(atual));
    // Cleared before the call below, which would otherwise return without doing anything.
    Atualizando_ = false;
    Atualizar_Solicitacao_Atual();
}

void TfrmFA_Solicitacao_NF::btnFiltrarClick()
{
    TfrmProcura_FA_Solicitacao_NF procura(this);
    vx::showModal(procura);
    // An empty select from the dialog brings back the default list, so leaving it without a filter
    // also removes a filter applied earlier.
    Sentenca_SQL_Atual = procura.Sentenca_SQL.isEmpty() ? Sentenca_SQL_Padrao : procura.Sentenca_SQL;
    Atualizando_ = true;
    Reabrir_Tabela(cdsFA_Solicitacao_NF, Sentenca_SQL_Atual);
    Atualizando_ = false;
    Atualizar_Solicitacao_Atual();
}

// ---- Items ----

void TfrmFA_Solicitacao_NF::dbgFA_Solicitacao_NF_ItemDblClick()
{
    // The confirm button serves as the sign of an edit in progress, so an existing request that is
    // being changed is refused too, not just a new one.
    if (Inteiro("ID_Solicitacao_NF") <= 0 || btnconfirmar->isEnabled()) {
        vx::information(kSNF_Itens_Antes_da_Capa);
        return;
    }
    const qint64 solicitacao = Inteiro("ID_Solicitacao_NF");
    const qint64 item = cdsFA_Solicitacao_NF_Item.isEmpty()
                            ? 0
                            : cdsFA_Solicitacao_NF_Item.fieldByName(QStringLiteral("ID_Solicitacao_NF_Item"))->asInteger();
    // Unlike the select of the grid, this one returns quantity and unit as stored, without turning
    // them into pieces, and adds the gross quantity and the receipt columns. The item window
    // therefore does not write display values back. The order is the same as in the grid.
    const QString itens =
        QStringLiteral("Select ID_Solicitacao_NF, ID_Solicitacao_NF_Item,  ID_Empresa, ID_Produto, Serie_Lote, ID_Lote,  ID_Almoxarifado, ID_Terceiro,"
                       " Descricao_Item_SolNF,  Codigo_Unidade,  Quantidade_Item_SolNF as Quantidade_Item_SolNF,  Quantidade_Bruta_Item_SolNF,"
                       "  Quantidade_Pecas_Item_SolNF,  Preco_Unitario_Item_SolNF,  Aliquota_ICMS_SolNF,  Reducao_ICMS_SolNF,  Aliquota_IPI_SolNF,"
                       "  ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV,  Outras_Despesas_Acessorias,  ID_Ativo_Fixo, ID_Recebimento,"
                       " ID_Recebimento_Item  From FA_Solicitacao_NF_Item  Where ID_Empresa = %1   and ID_Solicitacao_NF = %2"
                       " Order By ID_Solicitacao_NF, ID_Solicitacao_NF_Item")
            .arg(vx::sqlNumber(frmMain->Empresa_Atual), vx::sqlNumber(solicitacao));
    // The item window is opened by its registered name and receives everything as properties,
    // including the right to change, so it does not have to work out that right again. The
    // property names are a contract between the two windows.
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmFA_Solicitacao_NF_Item"), this, [&](QWidget &w) {
        w.setProperty("SQL_FA_Solicitacao_NF_Item", itens);
        w.setProperty("ID_Solicitacao_NF", solicitacao);
        w.setProperty("ID_Solicitacao_NF_Item", item);
        w.setProperty("ID_Terceiro", Inteiro("ID_Terceiro"));
        w.setProperty("ID_Entrada_Saida", Inteiro("ID_Entrada_Saida"));
        w.setProperty("NF_de_Entrada", Texto("NF_de_Entrada"));
        w.setProperty("Serao_Permitidas_Alteracoes", Permitidas_Alteracoes);
    });
    // Requests with a reentry invoice skip the freight update, in keeping with the refusal to edit
    // them. Their items are still reloaded by the refresh below.
    if (Inteiro("NF_Reentrada_ID_Nota_Fiscal") <= 0) {
        Atualizar_Custo_Frete_Solicitacao();
        Calcular_Totais_Solicitacao();
    }
    Atualizar_Solicitacao_Atual();
}

// ---- Searches and header controls ----

void TfrmFA_Solicitacao_NF::Escolher_Terceiro(bool Entrega)
{
    if (!Editando())
        return;
    int terceiro = 0, entrega = 0;
    QString razao;
    vx::WindowRegistry::instance().open(
        QStringLiteral("TfrmProcura_Terceiro_Grid"), this,
        [Entrega](QWidget &w) {
            w.setProperty("ID_Tipo_Terceiro_Padrao", 1);
            // The document filter is demanded when choosing the customer, but not when choosing
            // the delivery customer.
            if (!Entrega)
                w.setProperty("Obrigatorio_Filtro_Por_CNPJ", true);
        },
        [&](QWidget &w) {
            terceiro = w.property("ID_Terceiro_Selecionado").toInt();
            entrega = w.property("ID_Terceiro_Entrega_Selecionado").toInt();
            razao = w.property("Razao_Social_Terceiro_Selecionado").toString();
        });
    // Zero means that nothing was chosen, and both customers stay as they were.
    if (terceiro == 0)
        return;
    vx::Field *campoEntrega = cdsFA_Solicitacao_NF.fieldByName(QStringLiteral("ID_Terceiro_Entrega"));
    if (Entrega) {
        campoEntrega->setAsInteger(terceiro);
        edtCliente_Entrega->setText(razao);
        return;
    }
    cdsFA_Solicitacao_NF.fieldByName(QStringLiteral("ID_Terceiro"))->setAsInteger(terceiro);
    edtCliente->setText(razao);
    // The search returns the delivery customer as a number without a name, so the name takes a
    // query of its own.
    if (entrega > 0) {
        campoEntrega->setAsInteger(entrega);
        edtCliente_Entrega->setText(Select_Generico_Valor_SFA(QStringLiteral("Select Razao_Social  From PG_Terceiro  Where ID_Empresa = ")
                                                              + vx::sqlNumber(frmMain->Empresa_Atual) + QStringLiteral("   and ID_Terceiro = ")
                                                              + vx::sqlNumber(entrega))
                                        .trimmed());
    }
    // Decided by the text shown, not by the field. If customer 900 is chosen and the delivery box
    // is empty, the delivery becomes 900 as well; if it already shows another name and the search
    // returned no delivery, that one is kept.
    if (edtCliente_Entrega->text().trimmed().isEmpty()) {
        campoEntrega->setAsInteger(terceiro);
        edtCliente_Entrega->setText(razao);
    }
}

void TfrmFA_Solicitacao_NF::btnProcura_ClienteClick()
{
    Escolher_Terceiro(false);
}

void TfrmFA_Solicitacao_NF::btnProcura_Cliente_EntregaClick()
{
    Escolher_Terceiro(true);
}

// An operation belongs to one direction, so the chosen one is cleared before the list is reopened
// for the other. The test on Atualizando_ matters because a refresh also moves this combo, and
// clearing the operation then would damage the record.
void TfrmFA_Solicitacao_NF::dbcboNota_Fiscal_de_EntradaChange()
{
    if (Atualizando_ || !Editando())
        return;
    cdsFA_Solicitacao_NF.fieldByName(QStringLiteral("ID_Entrada_Saida"))->clear();
    Abrir_Operacoes(dbcboNota_Fiscal_de_Entrada->currentText() == QStringLiteral("Sim") ? QStringLiteral("E") : QStringLiteral("S"));
}

// Requirement and access change together, so the user is not asked for a destination while this
// routine keeps the combo disabled.
void TfrmFA_Solicitacao_NF::Habilitar_Destino(bool Exigido)
{
    cdsFA_Solicitacao_NF.fieldByName(QStringLiteral("ID_Destino_Venda"))->setRequired(Exigido);
    dblkpDestino_Venda->setEnabled(Exigido);
}

// The referenced invoice was chosen under the previous operation, so it is dropped. The
// destination is then settled in two steps whose order counts: without a payment condition it is
// cleared and locked, and a return operation unlocks and requires it again. Changing to 201 E
// without a condition therefore leaves an empty destination that must be filled in.
void TfrmFA_Solicitacao_NF::dblkpEntrada_SaidaChange()
{
    if (Atualizando_ || !cdsFA_Solicitacao_NF.isEditing())
        return;
    cdsFA_Solicitacao_NF.fieldByName(QStringLiteral("NF_Referenciada_ID_Serie"))->clear();
    cdsFA_Solicitacao_NF.fieldByName(QStringLiteral("NF_Referenciada_ID_Nota_Fiscal"))->clear();
    if (Inteiro("ID_Condicao_Pagamento") <= 0) {
        Habilitar_Destino(false);
        cdsFA_Solicitacao_NF.fieldByName(QStringLiteral("ID_Destino_Venda"))->clear();
    }
    if (Operacao_Entre(kSNF_Devolucoes))
        Habilitar_Destino(true);
}

// The search returns a number and a short description. Having a condition makes the destination
// required, which is the same rule that Verificar_Capa applies on confirmation.
void TfrmFA_Solicitacao_NF::btnProcura_Condicao_PagamentoClick()
{
    if (!Editando())
        return;
    int condicao = 0;
    QString descricao;
    vx::WindowRegistry::instance().open(
        QStringLiteral("TfrmProcura_Condicao_Pagamento"), this, [](QWidget &w) { w.setProperty("Operacao_de_Venda", true); },
        [&](QWidget &w) {
            condicao = w.property("Condicao_Selecionada").toInt();
            descricao = w.property("Descricao_Resu_Cond_Pagto").toString();
        });
    vx::Field *campo = cdsFA_Solicitacao_NF.fieldByName(QStringLiteral("ID_Condicao_Pagamento"));
    // Closing this search without a choice clears the condition, whereas the other searches of
    // this window keep the previous value. This is the way to remove a condition from a request.
    if (condicao < 1) {
        campo->clear();
        edtCondicao_Pagamento->clear();
        return;
    }
    campo->setAsInteger(condicao);
    edtCondicao_Pagamento->setText(descricao);
    Habilitar_Destino(true);
}

// Without a choice the carrier already in the record is kept. When one is chosen, number and name
// are written together because the box is not bound to the field.
void TfrmFA_Solicitacao_NF::btnProcura_TransportadoraClick()
{
    if (!Editando())
        return;
    int transportadora = 0;
    QString razao;
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmProcura_Transportadoras"), this, {}, [&](QWidget &w) {
        transportadora = w.property("Transportadora_Selecionada").toInt();
        razao = w.property("Razao_Social_Transportadora").toString();
    });
    if (transportadora <= 0)
        return;
    cdsFA_Solicitacao_NF.fieldByName(QStringLiteral("ID_Transportadora"))->setAsInteger(transportadora);
    edtTransportadora->setText(razao);
}

// Replaces the approver of this request only. The default in ID_Resp_Aprov_SolNF is untouched, so
// the next new request starts again from the user's superior.
void TfrmFA_Solicitacao_NF::btnProcura_Outro_ResponsavelClick()
{
    if (!Editando())
        return;
    int responsavel = 0;
    vx::WindowRegistry::instance().open(
        QStringLiteral("TfrmProcura_Responsavel_Aprovacao"), this, [](QWidget &w) { w.setProperty("ID_Grupo_Entidade", kSNF_Grupo_Aprovadores); },
        [&](QWidget &w) { responsavel = w.property("Responsavel_Selecionado").toInt(); });
    if (responsavel <= 0)
        return;
    cdsFA_Solicitacao_NF.fieldByName(QStringLiteral("ID_Resp_Aprov_SolNF"))->setAsInteger(responsavel);
    Carregar_Descricao_Entidade(responsavel, edtResp_Aprov_SolNF);
}

// Copies the capacity of the chosen truck type into the request, overwriting any figure already
// there. An answer that cannot be read as a number becomes 0. Removing the truck type leaves the
// capacity as it is, because the method returns before the query.
void TfrmFA_Solicitacao_NF::dblkpTipo_CaminhaoChange()
{
    if (Atualizando_ || !cdsFA_Solicitacao_NF.isEditing() || Inteiro("ID_Tipo_Caminhao") <= 0)
        return;
    const QString capacidade = Select_Generico_Valor_SFA(
        QStringLiteral("Select IsNull(Capacidade_Total_de_Carga, 0) as Capacidade_Total_de_Carga  From PG_Tipo_Caminhao  Where ID_Tipo_Caminhao = ")
        + vx::sqlNumber(Inteiro("ID_Tipo_Caminhao")));
    cdsFA_Solicitacao_NF.fieldByName(QStringLiteral("Capacidade_Total_de_Carga"))->setAsDecimal(vx::strToDecimalDef(capacidade.trimmed(), vx::Decimal()));
}

// Writes the tick to the record and adjusts the figures that depend on it. Outside an edit it
// returns at once, so showing another request cannot write to it.
void TfrmFA_Solicitacao_NF::chkNF_Complementar_de_ICMSClick()
{
    if (!cdsFA_Solicitacao_NF.isEditing())
        return;
    const bool marcado = chkNF_Complementar_de_ICMS->isChecked();
    cdsFA_Solicitacao_NF.fieldByName(QStringLiteral("NF_Complementar_de_ICMS"))->setAsString(marcado ? QStringLiteral("S") : QStringLiteral("N"));
    dbcalcValor_Total_do_ICMS->setEnabled(marcado);
    // With the box ticked on operation 604 E, rate and base are locked; ticked on another
    // operation, or not ticked, they are free.
    const bool livre = !(marcado && Operacao_Entre({"604 E"}));
    dbcalcNF_Complementar_ICMS_Aliquota->setEnabled(livre);
    dbcalcNF_Complementar_ICMS_Base->setEnabled(livre);
}

// Works like the ICMS box, but no operation locks the IPI rate or base, so just the total depends
// on the tick.
void TfrmFA_Solicitacao_NF::chkNF_Complementar_de_IPIClick()
{
    if (!cdsFA_Solicitacao_NF.isEditing())
        return;
    const bool marcado = chkNF_Complementar_de_IPI->isChecked();
    cdsFA_Solicitacao_NF.fieldByName(QStringLiteral("NF_Complementar_de_IPI"))->setAsString(marcado ? QStringLiteral("S") : QStringLiteral("N"));
    dbcalcValor_Total_do_IPI->setEnabled(marcado);
}

void TfrmFA_Solicitacao_NF::chkNF_Frete_Substituicao_TributariaClick()
{
    if (!cdsFA_Solicitacao_NF.isEditing())
        return;
    cdsFA_Solicitacao_NF.fieldByName(QStringLiteral("NF_Frete_Substituicao_Tributaria"))
        ->setAsString(chkNF_Frete_Substituicao_Tributaria->isChecked() ? QStringLiteral("S") : QStringLiteral("N"));
}

// An empty select is not passed on, so the third party register opens with whatever list it uses
// by itself. Setting the property to an empty text would not be the same as leaving it out.
void TfrmFA_Solicitacao_NF::Abrir_Terceiro(const QString &Sentenca)
{
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmPG_Terceiro"), this, [&](QWidget &w) {
        if (!Sentenca.isEmpty())
            w.setProperty("Sentenca_SQL_Atual", Sentenca);
    });
}

// With a customer in the request, the register opens on that one record. Without one it opens with
// no select from here.
void TfrmFA_Solicitacao_NF::btnDados_ClienteClick()
{
    const qint64 cliente = Inteiro("ID_Terceiro");
    Abrir_Terceiro(cliente > 0 ? QStringLiteral("Select *  From PG_Terceiro  Where ID_Terceiro = ") + vx::sqlNumber(cliente)
                                     + QStringLiteral("   and ID_Empresa = ") + vx::sqlNumber(frmMain->Empresa_Atual)
                               : QString());
}

void TfrmFA_Solicitacao_NF::btnDados_Cliente_EntregaClick()
{
    const qint64 entrega = Inteiro("ID_Terceiro_Entrega");
    Abrir_Terceiro(entrega > 0 ? QStringLiteral("Select *  From PG_Terceiro Where ID_Terceiro = ") + vx::sqlNumber(entrega)
                                     + QStringLiteral("   and ID_Empresa = ") + vx::sqlNumber(frmMain->Empresa_Atual)
                               : QString());
}

// Decides when the two search buttons of this tab may be used. Both are disabled first, so the
// early return below leaves them locked in browse mode and during an inclusion.
void TfrmFA_Solicitacao_NF::tbsNFe_ContabilidadeShow()
{
    btnProcura_NF_Referenciada->setEnabled(false);
    btnProcura_Conta_CPartida->setEnabled(false);
    if (!cdsFA_Solicitacao_NF.isEditing() || Inserindo())
        return;
    const bool complementar = Texto("NF_Complementar_de_ICMS") == QLatin1String("S") || Texto("NF_Complementar_de_IPI") == QLatin1String("S")
                              || Texto("NF_Frete_Substituicao_Tributaria") == QLatin1String("S");
    // These two operations are treated as adjustments: even when a complementary box is ticked,
    // the request falls under the ordinary rule below.
    const bool ajuste = Operacao_Entre({"602 S", "605 S"});
    const bool entrada = Texto("NF_de_Entrada") == QLatin1String("S");
    // Two ways lead to a referenced invoice: a complementary request that is not an adjustment, or
    // an entry request with one of the listed return operations. An entry with 201 E and no box
    // ticked is enabled by the second, while a complementary request on 602 S is disabled by both
    // when it is an exit.
    btnProcura_NF_Referenciada->setEnabled((complementar && !ajuste)
                                           || ((!complementar || ajuste) && entrada
                                               && Operacao_Entre({"201 E", "203 E", "208 E", "209 E", "503 E", "553 E"})));
    // Looks at the row on which the item dataset stands. The emptiness test comes first so that no
    // field is read without a row.
    const bool comLote = !cdsFA_Solicitacao_NF_Item.isEmpty()
                         && cdsFA_Solicitacao_NF_Item.fieldByName(QStringLiteral("ID_Lote"))->asInteger() > 0;
    // The counterpart account applies to exits under operation 949 S whose current item has a lot.
    // All three conditions must hold.
    btnProcura_Conta_CPartida->setEnabled(!entrada && comLote && Operacao_Entre({"949 S"}));
}

// The invoice is taken from the search's numbers, never cut from its key.
void TfrmFA_Solicitacao_NF::btnProcura_NF_ReferenciadaClick()
{
    if (!cdsFA_Solicitacao_NF.isEditing())
        return;
    // The search is held to the customer of the request: its own customer button is hidden, and
    // the number is set before Carregar_Nome_do_Cliente is called to show the name.
    TfrmFA_Procura_Nota_Fiscal procura(this);
    procura.btnProcura_Cliente->setVisible(false);
    procura.Procura_Com_TreeView = true;
    procura.Seleciona_Capa = true;
    procura.Terceiro = int(Inteiro("ID_Terceiro"));
    procura.Carregar_Nome_do_Cliente();
    vx::showModal(procura);
    // Closing the search without choosing keeps the reference already in the record.
    if (!procura.Item_Selecionado)
        return;
    // A number that is not positive clears the field, so the record holds a null and not a zero.
    // Both fields are written after each choice, and no series is left over from an earlier
    // invoice.
    const auto definir = [this](const char *campo, int valor) {
        vx::Field *f = cdsFA_Solicitacao_NF.fieldByName(QString::fromLatin1(campo));
        valor > 0 ? f->setAsInteger(valor) : f->clear();
    };
    definir("NF_Referenciada_ID_Serie", procura.ID_Serie_Selecionada);
    definir("NF_Referenciada_ID_Nota_Fiscal", procura.ID_Nota_Fiscal_Selecionada);
}

// An empty account means that nothing was chosen, and the previous one stays. Otherwise the code
// goes to the record and the description to the unbound box, so that the two agree without a new
// query.
void TfrmFA_Solicitacao_NF::btnProcura_Conta_CPartidaClick()
{
    if (!cdsFA_Solicitacao_NF.isEditing())
        return;
    const TConta_Contabil_Escolhida conta = Procurar_Conta_Contabil_Analitica(this);
    if (conta.ID_Conta_Contabil.isEmpty())
        return;
    cdsFA_Solicitacao_NF.fieldByName(QStringLiteral("ID_CContabil_CPartida_Estoque"))->setAsString(conta.ID_Conta_Contabil);
    edtConta_CPartida_Estoque->setText(conta.Descricao_Conta_Contabil);
}

// ---- Private routines ----

qint64 TfrmFA_Solicitacao_NF::Inteiro(const char *Campo) const
{
    if (!cdsFA_Solicitacao_NF.active() || (cdsFA_Solicitacao_NF.isEmpty() && !cdsFA_Solicitacao_NF.isEditing()))
        return 0;
    const vx::Field *f = cdsFA_Solicitacao_NF.fieldByName(QString::fromLatin1(Campo));
    return f->isNull() ? 0 : f->asInteger();
}

// The text counterpart of Inteiro, with the same guard. The result is trimmed, so padded columns
// can be compared directly with S or N.
QString TfrmFA_Solicitacao_NF::Texto(const char *Campo) const
{
    if (!cdsFA_Solicitacao_NF.active() || (cdsFA_Solicitacao_NF.isEmpty() && !cdsFA_Solicitacao_NF.isEditing()))
        return {};
    return cdsFA_Solicitacao_NF.fieldByName(QString::fromLatin1(Campo))->asString().trimmed();
}

// Each entry has a three-digit code and a direction, so "201 E" is split into 201 and E. The pair
// is turned into the operation number of the current company and compared with the record. The
// search stops at the first match, and a longer list may mean more lookups.
bool TfrmFA_Solicitacao_NF::Operacao_Entre(std::initializer_list<const char *> Operacoes) const
{
    const qint64 operacao = Inteiro("ID_Entrada_Saida");
    // An operation not yet chosen belongs to no group, so the rules that depend on one do not
    // apply to it.
    if (operacao <= 0)
        return false;
    for (const char *o : Operacoes) {
        const QString texto = QString::fromLatin1(o);
        if (Retornar_ID_Entrada_Saida_CFOP(texto.left(3), texto.right(1), frmMain->Empresa_Atual) == operacao)
            return true;
    }
    return false;
}

// Answers for the rows loaded last, so it is valid for the current request only after
// Atualizar_Solicitacao_Atual has reopened the items. A dataset not yet opened counts as having
// none.
bool TfrmFA_Solicitacao_NF::Possui_Itens() const
{
    return cdsFA_Solicitacao_NF_Item.active() && !cdsFA_Solicitacao_NF_Item.isEmpty();
}

// Tells a request being included from an existing one being changed, a difference that Editando
// does not make.
bool TfrmFA_Solicitacao_NF::Inserindo() const
{
    return cdsFA_Solicitacao_NF.state() == vx::DataSetState::Insert;
}

// Registers the window under its class name, so other windows can open it by that text and pass
// properties such as ID_Solicitacao_NF_Selecionada without including its header. The name is
// therefore part of the contract with the callers.
void registerWindows_ufrmFA_Solicitacao_NF()
{
    vx::registerWindow<TfrmFA_Solicitacao_NF>(QStringLiteral("TfrmFA_Solicitacao_NF"));
}
