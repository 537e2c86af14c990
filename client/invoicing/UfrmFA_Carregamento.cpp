/*
 * Carries a truck loading through its statuses: the header is edited here, the items are listed
 * here but changed in another window, and the server does the status changes by command. Status 1
 * can be finalised, 2 concluded, 3 cancelled, and 5 offers the cancellation data. A row change
 * runs Atualizar_Carregamento_Atual, which reloads texts, weights and items and then decides which
 * action buttons show. After a command, Reabrir_Carregamentos rereads the list and returns to the
 * same loading. Atualizando_ is the shared guard: code that moves rows or writes several fields
 * sets it, and must clear it before asking for a refresh.
 */
#include "client/invoicing/UfrmFA_Carregamento.h"

#include "client/invoicing/Cancelamento_Carregamento.h"
#include "client/invoicing/Controles_Cabecalho.h"
#include "client/invoicing/Saldo_SubProduto.h"
#include "client/shell/Agora_em_Segundos.h"
#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Consultas.h"
#include "client/shell/Rotinas_Texto.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/UfrmShow_Message.h"
#include "client/shell/Verificacoes.h"
#include "client/shell/XML_Comandos.h"

#include "platform/format/DecimalFormat.h"
#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"
#include "platform/system/Clock.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FieldForm.h"
#include "platform/widgets/WindowRegistry.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QToolButton>

#include <algorithm>

namespace {

using FT = vx::FieldType;

// These numbers are the behaviours asked of Verificar_Comportamento_Entidade for the current user.
// Number 40 is tested in two places, when the constructor builds the base select and again before
// a conclusion is sent, so a change to it affects both the list and the right to conclude.
constexpr int kCarreg_Listar_Finalizados = 40; // every finalised loading; conclusion
constexpr int kCarreg_Incluir = 41;
constexpr int kCarreg_Cancelar = 43;
constexpr int kCarreg_Lucratividade = 130;
constexpr int kCarreg_Imprimir_Concluidos = 134;
// Tested only when the release is granted or revoked. Once the release is stored,
// Verificar_Liberacao_Conclusao looks at the field and not at this behaviour, so a user without
// 175 can still conclude a released loading.
constexpr int kCarreg_Faturamento_Antecipado = 175;

// Shared by the alter button and the two pickers, which refuse for the same reason: the status on
// the server is neither 1 nor 2.
const QString kCarreg_Status_Impede = QStringLiteral("Carregamento em Status que impede alterações!");

// The hidden ID columns reach the screen as texts that Carregar_Dados_Carregamento looks up. The
// freight results are read-only because the server works them out in Atualizar_Custo_Frete, so new
// values appear only once the dataset has been reopened.
const vx::FieldRow kCarreg_Campos[] = {
    {"ID_Carregamento", "Carregamento", FT::AutoInc, 0, 0, vx::ReadOnly},
    {"ID_Empresa", "Empresa", FT::Integer, 0, 0, vx::Hidden},
    {"ID_PT_Entrada_Saida", "Entrada/Saída", FT::Integer, 0, 0, vx::Hidden},
    {"ID_Status_Carregamento", "Status", FT::Integer, 0, 0, vx::Hidden},
    {"Data_Inclusao", "Data de Inclusão", FT::DateTime},
    {"ID_Resp_Inclusao", "Resp. Inclusão", FT::Integer, 0, 0, vx::Hidden},
    {"Data_Conclusao", "Data de Conclusão", FT::DateTime, 0, 0, vx::ReadOnly},
    {"ID_Resp_Conclusao", "Resp. Conclusão", FT::Integer, 0, 0, vx::Hidden},
    {"Observacao_Carregamento", "Observação", FT::String, 100},
    {"Motivo_Cancelamento", "Motivo do Cancelamento", FT::String, 100, 0, vx::Hidden},
    {"ID_Resp_Cancelamento", "Resp. Cancelamento", FT::Integer, 0, 0, vx::Hidden},
    {"Data_Cancelamento", "Data do Cancelamento", FT::DateTime, 0, 0, vx::Hidden},
    {"ID_Transportadora", "Transportadora", FT::Integer, 0, 0, vx::Hidden},
    {"ID_Tipo_Caminhao", "Tipo do Caminhão", FT::Integer},
    {"Valor_Custos_Extras", "Custos Extras", FT::BCD, 18, 2},
    {"Observacao_Custos_Extras", "Observação dos Custos Extras", FT::String, 50},
    {"Calculo_por_Capac_Tot_de_Carga", "Cálculo por Capac. Total de Carga", FT::FixedString, 1},
    {"Capacidade_Total_de_Carga", "Capacidade Total de Carga", FT::BCD, 18, 3},
    {"Custo_Total_Frete", "Custo Total Frete", FT::BCD, 18, 2, vx::ReadOnly},
    {"Custo_Total_Frete_com_ICMS", "Custo Total Frete c/ ICMS", FT::BCD, 18, 2, vx::ReadOnly},
    {"ID_Tipo_Distribuicao", "Tipo de Distribuição", FT::Integer, 0, 0, vx::Required},
    {"Custo_Unit_Frete_por_Tonelada", "Custo Frete por Tonelada", FT::BCD, 18, 2, vx::ReadOnly},
    {"Aliquota_ICMS_Frete", "Alíquota ICMS Frete", FT::BCD, 6, 2, vx::ReadOnly},
    {"Fat_Antecipado_Autorizado", "Fat. Antecipado Autorizado", FT::FixedString, 1, 0, vx::Hidden},
    {"ID_Resp_Autoriz_Fat_Antecipado", "Resp. Autorização", FT::Integer, 0, 0, vx::Hidden},
    {"Data_Autoriz_Fat_Antecipado", "Data Autorização", FT::DateTime, 0, 0, vx::ReadOnly},
};

// These names must match the columns and aliases of the select in Abrir_Itens_do_Carregamento;
// rename one side and the other has to follow. The hidden order, order item and delivery fields
// are still needed, as the calculated columns are built from them.
const vx::FieldRow kCarreg_Campos_Item[] = {
    {"ID_Carregamento", "Carregamento", FT::Integer, 0, 0, vx::Hidden},
    {"ID_Carregamento_Item", "Item", FT::Integer},
    {"ID_Empresa", "Empresa", FT::Integer, 0, 0, vx::Hidden},
    {"ID_Expedicao", "Ordem Expedição", FT::Integer},
    {"Quantidade_Carregada", "Qtde. Carregada", FT::BCD, 18, 3},
    {"Quantidade_Bruta_Carregada", "Qtde. Bruta Carregada", FT::BCD, 18, 3},
    {"Codigo_Unidade", "Unid.", FT::FixedString, 3},
    {"Nome_Fantasia", "Cliente", FT::String, 40},
    {"Numero_de_Lote", "Lote", FT::String, 7},
    {"Descricao_Material_PV", "Material", FT::String, 80},
    {"Data_Entrega_Item_PV", "Entrega", FT::Date, 0, 0, vx::Hidden},
    {"Codigo_Material_no_Cliente", "Cód. Material Cliente", FT::String, 30},
    {"ID_Pedido_Venda", "Pedido", FT::Integer, 0, 0, vx::Hidden},
    {"ID_Pedido_Venda_Item", "Item PV", FT::Integer, 0, 0, vx::Hidden},
    {"Descricao_Localizacao", "Localização", FT::String, 40},
    {"Qtde_Fardos_Liberada", "Fardos", FT::Integer},
    {"Descricao_Lote", "Descrição do Lote", FT::String, 0, 0, vx::Hidden},
    {"Pedido_Compra_Cliente", "Pedido do Cliente", FT::String, 30},
    {"Descr_Status_Carregamento_Item", "Status", FT::String, 40},
    {"Municipio_Entrega", "Município de Entrega", FT::String, 60},
};

// Formats a weight that arrives as query text, with thousands separators and three decimals:
// 1234.5 is shown with the digits 1, 234 and 500. Empty or unreadable text becomes zero, so the
// weight boxes are not left blank.
QString carregPeso(const QString &valor)
{
    return vx::formatFloat(QStringLiteral(",0.000"), vx::strToDecimalDef(valor.trimmed(), vx::Decimal()));
}

} // namespace

// The order matters: fields are declared before the controls bound to them, the controls exist
// before the events that use them, and the dataset is opened last, when its handlers and the
// header boxes are ready for the first row.
TfrmFA_Carregamento::TfrmFA_Carregamento(QWidget *owner) : TfrmPadraoCadastro(owner)
{
    setObjectName(QStringLiteral("frmFA_Carregamento"));
    setWindowTitle(QStringLiteral("Carregamento"));

    // 1. The lookups.
    Abrir_Tabela(cdsPG_Tipo_Caminhao, QStringLiteral("SFA"), QStringLiteral("dspPG_Tipo_Caminhao"),
                 QStringLiteral("Select ID_Tipo_Caminhao, Descricao_Tipo_Caminhao, Qtde_de_Processos_de_Pesagem, Capacidade_Total_de_Carga"
                                " From PG_Tipo_Caminhao"));
    Abrir_Tabela(cdsPG_Tipo_Distribuicao, QStringLiteral("SFA"), QStringLiteral("dspPG_Tipo_Distribuicao"),
                 QStringLiteral("Select * From PG_Tipo_Distribuicao Order By Descricao_Tipo_Distribuicao"));

    auto form = Formulario(cdsFA_Carregamento);
    const QHash<QString, vx::Field *> campos = vx::declareFieldRows(cdsFA_Carregamento, kCarreg_Campos, vx::groupedDecimalFormat);
    // Looks a field up by name in the local hash. A name missing from kCarreg_Campos gives a null
    // pointer, which the next call on it would dereference. The helper captures a local by
    // reference, so event handlers that outlive the constructor must not use it; those below
    // capture this instead.
    const auto c = [&campos](const char *nome) { return campos.value(QString::fromLatin1(nome)); };
    // In these masks mm is the month and nn the minutes, unlike Qt's own date formats, where MM is
    // the month.
    for (const char *data : {"Data_Inclusao", "Data_Conclusao", "Data_Autoriz_Fat_Antecipado"})
        c(data)->setDisplayFormat(QStringLiteral("dd/mm/yyyy hh:nn:ss"));

    // ---- Header ----
    auto l1 = form.row();
    l1.edit(c("ID_Carregamento"));
    // The Texto_Cabecalho boxes are not bound to a field. They show what
    // Carregar_Dados_Carregamento last wrote, so code that changes an ID in the row has to refresh
    // them or set the text itself.
    edtID_Status_Carregamento = Texto_Cabecalho(l1.layout(), QStringLiteral("Status"), "edtID_Status_Carregamento", 140);
    l1.edit(c("Data_Inclusao"))->setReadOnly(true); // the moment of inclusion or of the last change
    edtResp_Inclusao = Texto_Cabecalho(l1.layout(), QStringLiteral("Resp. Inclusão"), "edtResp_Inclusao", 180);
    l1.edit(c("Data_Conclusao"));
    edtResp_Conclusao = Texto_Cabecalho(l1.layout(), QStringLiteral("Resp. Conclusão"), "edtResp_Conclusao", 180);
    l1.stretch();
    auto l2 = form.row();
    edtPlaca = Texto_Cabecalho(l2.layout(), QStringLiteral("Placa"), "edtPlaca", 90);
    btnProcura_PT_Entrada_Saida = Botao_Procura_Cabecalho(l2.layout(), "btnProcura_PT_Entrada_Saida", QStringLiteral("Procurar Entrada/Saída do Caminhão"),
                                                [this] { btnProcura_PT_Entrada_SaidaClick(); });
    edtNome_Motorista = Texto_Cabecalho(l2.layout(), QStringLiteral("Motorista"), "edtNome_Motorista", 220);
    edtTransportadora = Texto_Cabecalho(l2.layout(), QStringLiteral("Transportadora"), "edtTransportadora", 260);
    btnProcura_Transportadora = Botao_Procura_Cabecalho(l2.layout(), "btnProcura_Transportadora", QStringLiteral("Procurar Transportadora"),
                                              [this] { btnProcura_TransportadoraClick(); });
    l2.stretch();
    auto l3 = form.row();
    dblkpTipo_Caminhao = l3.lookup(c("ID_Tipo_Caminhao"), cdsPG_Tipo_Caminhao, QStringLiteral("ID_Tipo_Caminhao"),
                                   QStringLiteral("Descricao_Tipo_Caminhao"), QStringLiteral("dblkpTipo_Caminhao"));
    dblkpTipo_Distribuicao = l3.lookup(c("ID_Tipo_Distribuicao"), cdsPG_Tipo_Distribuicao, QStringLiteral("ID_Tipo_Distribuicao"),
                                       QStringLiteral("Descricao_Tipo_Distribuicao"), QStringLiteral("dblkpTipo_Distribuicao"));
    edtTipo_Cobranca_Transporte = Texto_Cabecalho(l3.layout(), QStringLiteral("Tipo de Cobrança"), "edtTipo_Cobranca_Transporte", 180);
    l3.edit(c("Observacao_Carregamento"))->setMinimumWidth(360);
    l3.stretch();

    auto frete = form.group(QStringLiteral("gbFrete"), QStringLiteral("Custo de Frete"));
    auto f1 = frete.row();
    // Stores S or N. With S, btnconfirmarClick demands a capacity above zero; with N, an empty or
    // zero capacity is accepted.
    dbcbCalculo_por_Capac_Tot_de_Carga = f1.yesNo(c("Calculo_por_Capac_Tot_de_Carga"), QStringLiteral("dbcbCalculo_por_Capac_Tot_de_Carga"));
    f1.calc(c("Capacidade_Total_de_Carga"));
    f1.calc(c("Valor_Custos_Extras"));
    f1.edit(c("Observacao_Custos_Extras"))->setMinimumWidth(300);
    f1.stretch();
    auto f2 = frete.row();
    f2.calc(c("Custo_Unit_Frete_por_Tonelada"));
    f2.calc(c("Aliquota_ICMS_Frete"));
    f2.calc(c("Custo_Total_Frete"));
    f2.calc(c("Custo_Total_Frete_com_ICMS"));
    f2.stretch();

    // ---- Items (kept by the item window) ----
    vx::declareFieldRows(cdsFA_Carregamento_Item, kCarreg_Campos_Item, vx::groupedDecimalFormat);
    // Replaces the grouped format given at declaration with a plain three-decimal one, so the grid
    // shows 1234.5 without a thousands separator, while the two weight boxes below it show one.
    for (const char *q : {"Quantidade_Carregada", "Quantidade_Bruta_Carregada"})
        cdsFA_Carregamento_Item.fieldByName(QString::fromLatin1(q))->setDisplayFormat(QStringLiteral("0.000"));
    cdsFA_Carregamento_Item.addCalculatedField(QStringLiteral("Numero_Pedido_Venda"), FT::String, 6)->setDisplayLabel(QStringLiteral("Pedido"));
    cdsFA_Carregamento_Item.addCalculatedField(QStringLiteral("Numero_Pedido_Venda_Item"), FT::String, 2)->setDisplayLabel(QStringLiteral("Item PV"));
    cdsFA_Carregamento_Item.addCalculatedField(QStringLiteral("PV_Item_Entrega"), FT::String, 40)->setDisplayLabel(QStringLiteral("PV/Item - Entrega"));
    // Works out the three order columns for each item row. The tests are nested because each text
    // needs the one before it: order 1234 gives 001234, its item 2 gives 02, and the joined text
    // starts with 001234/02 and ends with the delivery, provided all three values are present. An
    // item without an order gets three empty texts.
    cdsFA_Carregamento_Item.onCalcFields = [](vx::ClientDataSet &ds) {
        const auto f = [&ds](const char *nome) { return ds.fieldByName(QString::fromLatin1(nome)); };
        QString pedido, item, entrega;
        if (!f("ID_Pedido_Venda")->isNull()) {
            pedido = Completar_Zeros_Esquerda(f("ID_Pedido_Venda")->asString(), 6);
            if (!f("ID_Pedido_Venda_Item")->isNull()) {
                item = Completar_Zeros_Esquerda(f("ID_Pedido_Venda_Item")->asString(), 2);
                if (!f("Data_Entrega_Item_PV")->isNull())
                    entrega = pedido + QLatin1Char('/') + item + QStringLiteral(" - ")
                              + vx::formatDateTime(QStringLiteral("dd/mm/yyyy hh:nn"), f("Data_Entrega_Item_PV")->asDateTime());
            }
        }
        // Written on every pass, empty or not, so that a row without an order does not depend on
        // what the columns held before.
        f("Numero_Pedido_Venda")->setAsString(pedido);
        f("Numero_Pedido_Venda_Item")->setAsString(item);
        f("PV_Item_Entrega")->setAsString(entrega);
    };
    // Binds the provider without opening the dataset; the select is supplied by
    // Abrir_Itens_do_Carregamento at each refresh. Until then Possui_Itens answers false, because
    // it tests for an active dataset first.
    cdsFA_Carregamento_Item.bind(frmMain->Conexao(), QStringLiteral("SFA"), QStringLiteral("dspFA_Carregamento_Item"));
    // A second dataset on the same provider, used by Verificar_Saldo_SubProdutos for its own
    // select. Walking it leaves the rows and the position of the visible item grid untouched.
    cdsAuxiliar.bind(frmMain->Conexao(), QStringLiteral("SFA"), QStringLiteral("dspFA_Carregamento_Item"));
    dsFA_Carregamento_Item.setDataSet(&cdsFA_Carregamento_Item);
    auto l4 = form.row();
    grdFA_Carregamento_Item = l4.layout().add<vx::DBGrid>(QStringLiteral("grdFA_Carregamento_Item"), new vx::DBGrid(&dsFA_Carregamento_Item),
                                                          QStringLiteral("Itens"));
    // Nothing is typed in the grid: a double click opens the item window, and the changes made
    // there come back through grdFA_Carregamento_ItemDblClick.
    grdFA_Carregamento_Item->setReadOnly(true);
    grdFA_Carregamento_Item->setMinimumHeight(140);
    grdFA_Carregamento_Item->setColumns({{.fieldName = QStringLiteral("ID_Carregamento_Item")},
                                         {.fieldName = QStringLiteral("ID_Expedicao")},
                                         {.fieldName = QStringLiteral("Numero_de_Lote")},
                                         {.fieldName = QStringLiteral("Descricao_Material_PV"), .width = 240},
                                         {.fieldName = QStringLiteral("Quantidade_Carregada")},
                                         {.fieldName = QStringLiteral("Quantidade_Bruta_Carregada")},
                                         {.fieldName = QStringLiteral("Codigo_Unidade")},
                                         {.fieldName = QStringLiteral("Nome_Fantasia"), .width = 160},
                                         {.fieldName = QStringLiteral("PV_Item_Entrega"), .width = 170},
                                         {.fieldName = QStringLiteral("Pedido_Compra_Cliente")},
                                         {.fieldName = QStringLiteral("Municipio_Entrega"), .width = 140},
                                         {.fieldName = QStringLiteral("Descr_Status_Carregamento_Item")}});
    grdFA_Carregamento_Item->onDoubleClick = [this] { grdFA_Carregamento_ItemDblClick(); };

    // ---- Totals, actions, cancellation, advance billing ----
    auto l5 = form.row();
    edtPeso_Liquido = Texto_Cabecalho(l5.layout(), QStringLiteral("Peso Líquido"), "edtPeso_Liquido", 110);
    edtPeso_Bruto = Texto_Cabecalho(l5.layout(), QStringLiteral("Peso Bruto"), "edtPeso_Bruto", 110);
    l5.stretch();
    btnFinalizar = l5.layout().button(QStringLiteral("btnFinalizar"), QStringLiteral("&Finalizar"), [this] { btnFinalizarClick(); });
    btnConclusao = l5.layout().button(QStringLiteral("btnConclusao"), QStringLiteral("Concluir"), [this] { btnConclusaoClick(); });
    btnCancelar_Carregamento = l5.layout().button(QStringLiteral("btnCancelar_Carregamento"), QStringLiteral("Cancelar"),
                                                  [this] { btnCancelar_CarregamentoClick(); });
    btnDados_Cancelamento = l5.layout().button(QStringLiteral("btnDados_Cancelamento"), QStringLiteral("Motivo de Cancelamento"),
                                               [this] { btnDados_CancelamentoClick(); });
    auto antecipado = form.group(QStringLiteral("gbFaturamento_Antecipado"),
                                 QStringLiteral("Liberação de Carregamento para conclusão sem conferência eletrônica / Faturamento Antecipado"))
                          .row();
    // Despite its prefix this is a text label; Carregar_Dados_Carregamento fills it with Liberado
    // or Não Liberado.
    imgFat_Antecipado = antecipado.layout().label(QStringLiteral("imgFat_Antecipado"), QString());
    edtResp_Autoriz_Fat_Antecipado = Texto_Cabecalho(antecipado.layout(), QStringLiteral("Responsável"), "edtResp_Autoriz_Fat_Antecipado", 200);
    antecipado.edit(c("Data_Autoriz_Fat_Antecipado"));
    btn_Grupo_Faturamento_Antecipado = antecipado.layout().button(QStringLiteral("btn_Grupo_Faturamento_Antecipado"), QStringLiteral("Liberar / Revogar"),
                                                                  [this] { btn_Grupo_Faturamento_AntecipadoClick(); });
    antecipado.stretch();
    form.stretch();
    // Hidden until Atualizar_Carregamento_Atual has examined a row. They depend on the items, the
    // edit state and the status, none of which is known yet.
    for (QPushButton *b : {btnFinalizar, btnConclusao, btnCancelar_Carregamento})
        b->setVisible(false);

    // ---- Toolbar ----
    vx::ToolBarBuilder bar(Too_padrao, static_cast<QHBoxLayout *>(Too_padrao->layout()));
    bar.separator();
    btnPR_Expedicao = bar.button(QStringLiteral("btnPR_Expedicao"), QStringLiteral("expedicoes_pendentes"),
                                 QStringLiteral("Ordem de Expedição Pendente/Materiais Prontos"), [this] { btnPR_ExpedicaoClick(); });
    btnInclusao_por_Bloco = bar.button(QStringLiteral("btnInclusao_por_Bloco"), QStringLiteral("inclusao_por_bloco"),
                                       QStringLiteral("Inclusão de Itens no Carregamento por Bloco"), [this] { btnInclusao_por_BlocoClick(); });
    btnCarregamentos_Pendentes = bar.button(QStringLiteral("btnCarregamentos_Pendentes"), QStringLiteral("carregamentos_pendentes"),
                                            QStringLiteral("Carregamentos Pendentes"), [this] { btnCarregamentos_PendentesClick(); });
    btnLucratividade = bar.button(QStringLiteral("btnLucratividade"), QStringLiteral("lucratividade_carregamento"),
                                  QStringLiteral("Verificar Lucratividade do Carregamento"), [this] { btnLucratividadeClick(); });
    btnNotas_Fiscais = bar.button(QStringLiteral("btnNotas_Fiscais"), QStringLiteral("notas_fiscais_carregamento"), QStringLiteral("NF´s Faturadas"),
                                  [this] { btnNotas_FiscaisClick(); });
    btnImprimir->setVisible(true);

    // ---- Events ----
    Habilitar_Escolhas(false);
    // The guard separates a user's choice from a write by the program. The entry picker also sets
    // the truck type, but it sets Atualizando_ first and writes the capacity itself. A choice by
    // hand replaces any capacity already typed, and a cleared type asks for ID 0, whose missing
    // capacity is read as zero.
    c("ID_Tipo_Caminhao")->onChange = [this](vx::Field &f) {
        // 8. A type chosen by hand brings its capacity.
        if (Atualizando_ || !Editando())
            return;
        const QString capacidade = Select_Generico_Valor_SFA(
            QStringLiteral("Select IsNull(Capacidade_Total_de_Carga, 0) From PG_Tipo_Caminhao Where ID_Tipo_Caminhao = ")
            + vx::sqlNumber(f.isNull() ? 0 : f.asInteger()));
        cdsFA_Carregamento.fieldByName(QStringLiteral("Capacidade_Total_de_Carga"))
            ->setAsDecimal(vx::strToDecimalDef(capacidade.trimmed(), vx::Decimal()));
    };
    // Defaults of a new loading. Status 1, the current company and the current user are the very
    // values the base select looks for, so the loading is still listed once it has been saved and
    // the list reopened. The N in the calculation field also satisfies the check in
    // btnconfirmarClick that refuses an empty one.
    cdsFA_Carregamento.onNewRecord = [this](vx::ClientDataSet &) {
        const QDateTime agora = Agora_em_Segundos();
        cdsFA_Carregamento.fieldByName(QStringLiteral("Data_Inclusao"))->setAsDateTime(agora);
        Escrever("ID_Empresa", vx::Value(qint64(frmMain->Empresa_Atual)));
        Escrever("ID_Status_Carregamento", vx::Value(qint64(1)));
        Escrever("ID_Resp_Inclusao", vx::Value(qint64(frmMain->Entidade_Atual)));
        Escrever("Calculo_por_Capac_Tot_de_Carga", vx::Value(QStringLiteral("N")));
        Escrever("Fat_Antecipado_Autorizado", vx::Value(QStringLiteral("N")));
    };
    // Moving to another row refreshes the whole window, at the cost of several queries. The guard
    // keeps openings and repositionings from doing this for every row passed on the way; the
    // methods that set it refresh once at the end.
    cdsFA_Carregamento.afterScroll = [this](vx::ClientDataSet &) {
        if (!Atualizando_)
            Atualizar_Carregamento_Atual();
    };

    // 1. The base select: the user's new loadings, and every finalised one for holders of 40.
    const QString empresa = vx::sqlNumber(frmMain->Empresa_Atual);
    // Reabrir_Carregamentos cuts this text at its first " Where ", with that spelling and those
    // blanks, to add the loadings touched in this session. Keep that form, and keep a subquery
    // with its own Where out of the part before it.
    QString sentenca = QStringLiteral("Select * From FA_Carregamento Where (ID_Empresa = %1 and ID_Status_Carregamento = 1 and ID_Resp_Inclusao = %2)")
                           .arg(empresa, vx::sqlNumber(frmMain->Entidade_Atual));
    if (frmMain->Verificar_Comportamento_Entidade(kCarreg_Listar_Finalizados, false))
        sentenca += QStringLiteral(" or (ID_Empresa = %1 and ID_Status_Carregamento = 2)").arg(empresa);
    Atalhos_Somente_Habilitados = true;
    // Held during the opening so that the scroll events it raises do not refresh. It is cleared
    // before the explicit call below, which would otherwise return without doing anything.
    Atualizando_ = true;
    Abrir_Cadastro(QStringLiteral("SFA"), QStringLiteral("dspFA_Carregamento"), sentenca);
    Atualizando_ = false;
    Atualizar_Carregamento_Atual();
}

// ---- Reading ----

qint64 TfrmFA_Carregamento::Inteiro(const char *Campo) const
{
    // Reads 0 from a closed dataset, from an empty one and from a null field, so callers test for
    // values below 1 and cannot tell null from zero. During an insert the row is read even if the
    // dataset still counts as empty, which lets the checks work on the very first loading.
    if (!cdsFA_Carregamento.active() || (cdsFA_Carregamento.isEmpty() && !Inserindo()))
        return 0;
    const vx::Field *f = cdsFA_Carregamento.fieldByName(QString::fromLatin1(Campo));
    return f->isNull() ? 0 : f->asInteger();
}

// Same rule for a missing row as Inteiro, with an empty text as the answer. Trimming makes a field
// that holds only blanks count as empty in the mandatory checks.
QString TfrmFA_Carregamento::Texto(const char *Campo) const
{
    if (!cdsFA_Carregamento.active() || (cdsFA_Carregamento.isEmpty() && !Inserindo()))
        return {};
    return cdsFA_Carregamento.fieldByName(QString::fromLatin1(Campo))->asString().trimmed();
}

// Counts the items as listed, and their select does not filter by item status. A loading whose
// items are all cancelled therefore still has items here, while its weights, summed over status 1,
// are zero.
bool TfrmFA_Carregamento::Possui_Itens() const
{
    return cdsFA_Carregamento_Item.active() && !cdsFA_Carregamento_Item.isEmpty();
}

bool TfrmFA_Carregamento::Inserindo() const
{
    return cdsFA_Carregamento.state() == vx::DataSetState::Insert;
}

// Expects a row in insert or edit state. The callers either test Editando() first or run inside
// onNewRecord.
void TfrmFA_Carregamento::Escrever(const char *Campo, const vx::Value &Valor)
{
    cdsFA_Carregamento.fieldByName(QString::fromLatin1(Campo))->setValue(Valor);
}

// Asks the table for the status instead of trusting the local row, so a change made at another
// workstation since the list was read is taken into account. The answer is 0 when the loading is
// no longer found, which matches none of the statuses tested here.
int TfrmFA_Carregamento::Retornar_Status_Carregamento()
{
    // A loading not yet saved counts as new. This lets the pickers, which go through
    // Status_Permite_Alteracao, work during an insert. With no row at all the answer is 1 too, and
    // the missing items then keep the Finalizar button hidden.
    if (Inserindo() || !cdsFA_Carregamento.active() || cdsFA_Carregamento.isEmpty())
        return 1;
    return int(vx::strToIntDef(Select_Generico_Valor_SFA(QStringLiteral("Select ID_Status_Carregamento From FA_Carregamento Where ID_Carregamento = ")
                                                         + vx::sqlNumber(Inteiro("ID_Carregamento")))
                                   .trimmed(),
                               0));
}

// Decides whether the Concluir button may show at status 2. It may when the advance release is
// stored, when the company's parameter is N, or when no item carries a lot of a product outside
// group 10. The cheapest test comes first, since the release is already in the local row.
bool TfrmFA_Carregamento::Verificar_Liberacao_Conclusao()
{
    if (Texto("Fat_Antecipado_Autorizado") == QLatin1String("S"))
        return true;
    const QString palm = Select_Generico_Valor_SFA(QStringLiteral("Select Efetuar_Carregamento_por_Palm From FA_Parametro Where ID_Empresa = ")
                                                   + vx::sqlNumber(frmMain->Empresa_Atual));
    // Only an explicit N switches the electronic check off. A missing or empty parameter goes on
    // to the tests on the items.
    if (palm.trimmed() == QLatin1String("N"))
        return true;
    const QString carregamento = vx::sqlNumber(Inteiro("ID_Carregamento"));
    // Turns a Count(*) answer into a number; an empty or unreadable answer counts as 0.
    const auto contar = [](const QString &sql) { return vx::strToIntDef(Select_Generico_Valor_SFA(sql).trimmed(), 0); };
    // The joins go from the item through its expedition and lot to the product type. An expedition
    // without a lot drops out at the lot join, so a loading made up of such items gives 0 and is
    // released by the next test.
    const qint64 outrosGrupos = contar(
        QStringLiteral("Select Count(*) From FA_Carregamento_Item I, PR_Expedicao X, CE_Lote L, CE_Produto P, CE_Tipo_Produto T"
                       " Where I.ID_Carregamento = %1 and X.ID_Empresa = I.ID_Empresa and X.ID_Expedicao = I.ID_Expedicao"
                       " and L.ID_Empresa = X.ID_Empresa and L.Serie_Lote = X.Serie_Lote and L.ID_Lote = X.ID_Lote"
                       " and P.ID_Produto = L.ID_Produto and T.ID_Tipo_Produto = P.ID_Tipo_Produto and T.ID_Grupo_Produto <> 10")
            .arg(carregamento));
    if (outrosGrupos == 0)
        return true;
    const qint64 comLote = contar(QStringLiteral("Select Count(*) From FA_Carregamento_Item I, PR_Expedicao X Where I.ID_Carregamento = %1"
                                                 " and X.ID_Empresa = I.ID_Empresa and X.ID_Expedicao = I.ID_Expedicao and X.ID_Lote is not Null")
                                      .arg(carregamento));
    return comLote == 0;
}

// ---- Row change ----

void TfrmFA_Carregamento::Atualizar_Carregamento_Atual()
{
    // Refreshes everything that depends on the current row. The guard stops it from calling itself
    // through an event, and also makes it do nothing while a caller still holds the flag.
    if (Atualizando_)
        return;
    Atualizando_ = true;
    Carregar_Dados_Carregamento();
    // Must come before Possui_Itens, which would otherwise answer for the previous loading's
    // items.
    Abrir_Itens_do_Carregamento();
    const bool itens = Possui_Itens();
    const bool parado = !Editando();
    const int status = Retornar_Status_Carregamento();
    // The three action buttons need items, a row not being edited and one status each: 2 to
    // conclude, 1 to finalise, 3 to cancel. As the statuses exclude one another, at most one of
    // these buttons shows. The status test stands before Verificar_Liberacao_Conclusao so that its
    // queries run only for a finalised loading.
    btnConclusao->setVisible(itens && parado && status == 2 && Verificar_Liberacao_Conclusao());
    btnFinalizar->setVisible(itens && parado && status == 1);
    btnCancelar_Carregamento->setVisible(itens && parado && status == 3
                                         && frmMain->Verificar_Comportamento_Entidade(kCarreg_Cancelar, false));
    // At status 2 anyone may print. At 3 or 4 it takes behaviour 134, and at any other status the
    // button is hidden.
    btnImprimir->setVisible(status == 2
                            || ((status == 3 || status == 4) && frmMain->Verificar_Comportamento_Entidade(kCarreg_Imprimir_Concluidos, false)));
    btnDados_Cancelamento->setEnabled(status == 5);
    // Repeats the rule of Habilitar_Escolhas because the entry may have been linked or unlinked
    // since: with an entry, the truck type comes from the truck and is not chosen by hand.
    dblkpTipo_Caminhao->setEnabled(Editando() && Inteiro("ID_PT_Entrada_Saida") < 1);
    Atualizando_ = false;
}

void TfrmFA_Carregamento::Carregar_Dados_Carregamento()
{
    // One round trip fetches the header texts. The outer select has no From, so it returns one row
    // even when the IDs are 0; a subquery that finds nothing gives null, shown as an empty box.
    // The values are read by position below, so a column added in the middle shifts the ones after
    // it.
    const Vetor_Dinamico_Padrao dados = Select_Generico_Linha_SFA(
        QStringLiteral("Select (Select C.Placa From PT_Entrada_Saida E, PG_Caminhao C Where E.ID_PT_Entrada_Saida = %1 and C.ID_Caminhao = E.ID_Caminhao),"
                       " (Select T.Descricao_Tipo_Caminhao From PT_Entrada_Saida E, PG_Caminhao C, PG_Tipo_Caminhao T"
                       " Where E.ID_PT_Entrada_Saida = %1 and C.ID_Caminhao = E.ID_Caminhao and T.ID_Tipo_Caminhao = C.ID_Tipo_Caminhao),"
                       " (Select Nome_Motorista From PT_Entrada_Saida Where ID_PT_Entrada_Saida = %1),"
                       " (Select Descr_Status_Carregamento From FA_Status_Carregamento Where ID_Status_Carregamento = %2),"
                       " (Select Descricao_Entidade From CA_Entidade Where ID_Entidade = %3),"
                       " (Select Descricao_Entidade From CA_Entidade Where ID_Entidade = %4),"
                       " (Select Nome_Razao_Transportadora From PG_Transportadora Where ID_Transportadora = %5)")
            .arg(vx::sqlNumber(Inteiro("ID_PT_Entrada_Saida")), vx::sqlNumber(Inteiro("ID_Status_Carregamento")),
                 vx::sqlNumber(Inteiro("ID_Resp_Inclusao")), vx::sqlNumber(Inteiro("ID_Resp_Conclusao")),
                 vx::sqlNumber(Inteiro("ID_Transportadora"))));
    edtPlaca->setText(dados.value(0).trimmed());
    edtNome_Motorista->setText(dados.value(2).trimmed());
    edtID_Status_Carregamento->setText(dados.value(3).trimmed());
    edtResp_Inclusao->setText(dados.value(4).trimmed());
    edtResp_Conclusao->setText(dados.value(5).trimmed());
    edtTransportadora->setText(dados.value(6).trimmed());
    // The weights of the active items.
    const Vetor_Dinamico_Padrao pesos = Select_Generico_Linha_SFA(
        QStringLiteral("Select IsNull(Sum(Quantidade_Carregada), 0), IsNull(Sum(Quantidade_Bruta_Carregada), 0) From FA_Carregamento_Item"
                       " Where ID_Carregamento = %1 and ID_Status_Carregamento_Item = 1")
            .arg(vx::sqlNumber(Inteiro("ID_Carregamento"))));
    // Only items of status 1 are added up, so a cancelled item loses its weight here but stays in
    // the grid. IsNull turns the missing sum of an empty loading into 0.
    edtPeso_Liquido->setText(carregPeso(pesos.value(0)));
    edtPeso_Bruto->setText(carregPeso(pesos.value(1)));
    // The carrier's charge type.
    QString cobranca;
    // Without a carrier, or with a carrier that has no charge type, the text stays empty and the
    // query for the description is skipped.
    if (Inteiro("ID_Transportadora") > 0) {
        const qint64 tipo = vx::strToIntDef(
            Select_Generico_Valor_Geral(QStringLiteral("Select IsNull(ID_Tipo_Cobranca_Transporte, 0) From PG_Transportadora Where ID_Transportadora = ")
                                        + vx::sqlNumber(Inteiro("ID_Transportadora")))
                .trimmed(),
            0);
        if (tipo > 0)
            cobranca = Select_Generico_Valor_Geral(QStringLiteral("Select Descr_Tipo_Cobranca_Transporte From PG_Tipo_Cobranca_Transporte"
                                                                  " Where ID_Tipo_Cobranca_Transporte = ")
                                                   + vx::sqlNumber(tipo))
                           .trimmed();
    }
    edtTipo_Cobranca_Transporte->setText(cobranca);
    // Who authorised the advance billing.
    const qint64 autorizador = Inteiro("ID_Resp_Autoriz_Fat_Antecipado");
    // The name is looked up only for a real ID. A loading that was not released has a null there,
    // read as 0, and shows an empty box.
    edtResp_Autoriz_Fat_Antecipado->setText(autorizador > 0 ? Retornar_Descricao_Entidade(int(autorizador)).trimmed() : QString());
    const bool autorizado = Texto("Fat_Antecipado_Autorizado") == QLatin1String("S");
    imgFat_Antecipado->setText(autorizado ? QStringLiteral("Liberado") : QStringLiteral("Não Liberado"));
}

void TfrmFA_Carregamento::Abrir_Itens_do_Carregamento()
{
    // Expedition and item status are inner joins, while order, order item and lot are outer ones,
    // so an item without an order or a lot is still listed. The lot number is the series plus six
    // digits: series A and lot 123 give A000123. Max over the locations reduces a lot stored in
    // several places to one value, which a subquery in the column list requires. The town is that
    // of the delivery address, else the third party's own.
    Reabrir_Tabela(
        cdsFA_Carregamento_Item,
        QStringLiteral(
            "Select A.*, D.Pedido_Compra_Cliente,"
            " RTrim(LTrim(IsNull(B.Serie_Lote, ''))) + Right('000000' + Cast(B.ID_Lote as VarChar(6)), 6) as Numero_de_Lote,"
            " C.ID_Pedido_Venda, C.ID_Pedido_Venda_Item, C.Codigo_Material_no_Cliente, B.Data_Entrega_Item_PV,"
            " IsNull(C.Descricao_Material_PV, E.Descricao_Lote) as Descricao_Material_PV, E.Descricao_Lote,"
            " (Select T.Nome_Fantasia From PG_Terceiro T Where T.ID_Terceiro = IsNull(D.ID_Terceiro, B.ID_Terceiro_Processo)) as Nome_Fantasia,"
            " B.Qtde_Fardos_Liberada,"
            " (Select Max(K.Descricao_Localizacao) From CE_Lote_Saldo S, CE_Localizacao K Where S.ID_Empresa = B.ID_Empresa"
            " and S.Serie_Lote = B.Serie_Lote and S.ID_Lote = B.ID_Lote and S.ID_Almoxarifado = B.ID_Almoxarifado"
            " and S.ID_Terceiro = B.ID_Terceiro and K.ID_Localizacao = S.ID_Localizacao) as Descricao_Localizacao,"
            " F.Descr_Status_Carregamento_Item,"
            " (Select M.Nome_Municipio From PG_Terceiro T Left Outer Join PG_Terceiro_Entrega G On G.ID_Terceiro = T.ID_Terceiro, PG_Municipio M"
            " Where T.ID_Terceiro = IsNull(D.ID_Terceiro_Entrega, B.ID_Terceiro_Processo) and M.ID_Pais = IsNull(G.ID_Pais_Entrega, T.ID_Pais)"
            " and M.Codigo_Estado = IsNull(G.Codigo_Estado_Entrega, T.Codigo_Estado)"
            " and M.ID_Municipio = IsNull(G.ID_Municipio_Entrega, T.ID_Municipio)) as Municipio_Entrega"
            " From FA_Carregamento_Item A"
            " Inner Join PR_Expedicao B On B.ID_Empresa = A.ID_Empresa and B.ID_Expedicao = A.ID_Expedicao"
            " Left Outer Join VD_Pedido_Item C On C.ID_Pedido_Venda = B.ID_Pedido_Venda and C.ID_Pedido_Venda_Item = B.ID_Pedido_Venda_Item"
            " Left Outer Join VD_Pedido D On D.ID_Pedido_Venda = B.ID_Pedido_Venda"
            " Left Outer Join CE_Lote E On E.ID_Empresa = B.ID_Empresa and E.Serie_Lote = B.Serie_Lote and E.ID_Lote = B.ID_Lote"
            " Inner Join FA_Status_Carregamento_Item F On F.ID_Status_Carregamento_Item = A.ID_Status_Carregamento_Item"
            " Where A.ID_Carregamento = %1 Order By A.ID_Carregamento, A.ID_Carregamento_Item")
            .arg(vx::sqlNumber(Inteiro("ID_Carregamento"))));
}

// ---- Include, alter, delete, confirm, cancel ----

void TfrmFA_Carregamento::Habilitar_Escolhas(bool Habilitar)
{
    // The type stays locked while an entry is linked, even in edit, because the entry's truck
    // determines it. The other choices follow the parameter alone.
    dblkpTipo_Caminhao->setEnabled(Habilitar && Inteiro("ID_PT_Entrada_Saida") < 1);
    dbcbCalculo_por_Capac_Tot_de_Carga->setEnabled(Habilitar);
    dblkpTipo_Distribuicao->setEnabled(Habilitar);
    btnProcura_PT_Entrada_Saida->setEnabled(Habilitar);
    btnProcura_Transportadora->setEnabled(Habilitar);
}

// Status 2 still allows changes to the header, although adding items by block is limited to status
// 1.
bool TfrmFA_Carregamento::Status_Permite_Alteracao()
{
    const int status = Retornar_Status_Carregamento();
    return status == 1 || status == 2;
}

void TfrmFA_Carregamento::btnIncluirClick()
{
    if (Editando() || !frmMain->Verificar_Comportamento_Entidade(kCarreg_Incluir, true))
        return;
    // The base insert moves the dataset to a new row and onNewRecord fills it. Holding the flag
    // keeps scroll events from refreshing in the middle; the call at the end then refreshes once,
    // with the defaults in place.
    Atualizando_ = true;
    TfrmPadraoCadastro::btnIncluirClick();
    Atualizando_ = false;
    Habilitar_Escolhas(Editando());
    Atualizar_Carregamento_Atual();
}

void TfrmFA_Carregamento::btnAlterarClick()
{
    if (Editando() || !cdsFA_Carregamento.active() || cdsFA_Carregamento.isEmpty())
        return;
    // Checked on the server before editing starts, so a loading concluded elsewhere in the
    // meantime is refused even if this list still shows it as finalised.
    if (!Status_Permite_Alteracao()) {
        vx::information(kCarreg_Status_Impede);
        return;
    }
    TfrmPadraoCadastro::btnAlterarClick();
    // Passes the real state instead of true: if the base class did not enter edit mode, the
    // choices stay locked.
    Habilitar_Escolhas(Editando());
    Atualizar_Carregamento_Atual();
}

void TfrmFA_Carregamento::btnExcluirClick()
{
    if (Editando() || !cdsFA_Carregamento.active() || cdsFA_Carregamento.isEmpty())
        return;
    // Deletion is open to the same statuses as alteration, but with its own message.
    if (!Status_Permite_Alteracao()) {
        vx::information(QStringLiteral("Carregamento em Status que não permite exclusão!"));
        return;
    }
    TfrmPadraoCadastro::btnExcluirClick();
    Atualizar_Carregamento_Atual();
}

void TfrmFA_Carregamento::btnCancelarClick()
{
    // After the base class has dropped the changes, the boxes not bound to a field still show the
    // abandoned picks. The refresh brings back the texts of the row that remains.
    TfrmPadraoCadastro::btnCancelarClick();
    Habilitar_Escolhas(false);
    Atualizar_Carregamento_Atual();
}

void TfrmFA_Carregamento::btnconfirmarClick()
{
    // Saves in this order: store the control being edited, check, save, let the server recalculate
    // the freight, reread. The first step has to succeed, because the checks below read the fields
    // and not the controls.
    if (!Editando() || !Gravar_Controle_Atual())
        return;
    const auto recusar = [](const QString &texto) { vx::information(texto); };
    const vx::Field *capacidade = cdsFA_Carregamento.fieldByName(QStringLiteral("Capacidade_Total_de_Carga"));
    const vx::Field *extras = cdsFA_Carregamento.fieldByName(QStringLiteral("Valor_Custos_Extras"));
    if (Inteiro("ID_Transportadora") <= 0)
        return recusar(QStringLiteral("O campo Transportadora é obrigatório!!!"));
    if (Inteiro("ID_Tipo_Caminhao") <= 0)
        return recusar(QStringLiteral("Obrigatório selecionar o Tipo do Caminhão"));
    if (Texto("Calculo_por_Capac_Tot_de_Carga").isEmpty())
        return recusar(QStringLiteral("Obrigatório selecionar se o Cálculo do Custo de Frete será efetuado por Capacidade Total de Carga"));
    // Extra costs need an explanation only when above zero: 150.00 without an observation is
    // refused, while null or 0 passes.
    if (!extras->isNull() && extras->asDecimal().sign() > 0 && Texto("Observacao_Custos_Extras").isEmpty())
        return recusar(QStringLiteral("Obrigatório informar a Observação dos Custos Extras"));
    // The capacity matters only when the freight is calculated by it, so S with an empty or zero
    // capacity is refused and N accepts the same values.
    if (Texto("Calculo_por_Capac_Tot_de_Carga") == QLatin1String("S") && (capacidade->isNull() || capacidade->asDecimal().sign() <= 0))
        return recusar(QStringLiteral("Obrigatório informar a Capacidade Total de Carga"));
    // Read before saving, because the dataset has left the insert state by the time
    // Reabrir_Carregamentos needs to know.
    const bool inclusao = Inserindo();
    Atualizando_ = true;
    TfrmPadraoCadastro::btnconfirmarClick();
    Atualizando_ = false;
    // On failure neither the recalculation nor the reopening runs, so the row is not replaced by
    // the server's copy. Only the texts and buttons are refreshed.
    if (Atualizacao_OK) {
        // The server calculates from the saved loading, so this comes after the save and before
        // the reopening, which is what brings the new cost into the read-only fields.
        Atualizar_Custo_Frete();
        Reabrir_Carregamentos(inclusao);
        Habilitar_Escolhas(false);
    }
    Atualizar_Carregamento_Atual();
}

void TfrmFA_Carregamento::Atualizar_Custo_Frete()
{
    // Lives until the end of the method and so covers the whole command. Elsewhere the same object
    // sits in its own block, so that it is gone before a message opens.
    Mensagem_Aguarde aguarde;
    Enviar_Comando_SFA(QStringLiteral("<atualizar_fa_carregamento_custo_frete>") + Elemento_Comando("id_carregamento", Inteiro("ID_Carregamento"))
                       + QStringLiteral("</atualizar_fa_carregamento_custo_frete>"));
}

void TfrmFA_Carregamento::Reabrir_Carregamentos(bool Novo_Registro)
{
    // Taken before the reopening, which loses the position. This number is what the method looks
    // for afterwards.
    const qint64 atual = Inteiro("ID_Carregamento");
    // A change can take a loading out of the base select: finalising turns status 1 into 2, which
    // a user without behaviour 40 does not list. A new loading needs no entry here, as its
    // defaults already match that select.
    if (!Novo_Registro && atual > 0)
        Carregamentos_Tocados_.insert(atual);
    // The touched loadings stay listed, one condition for all of them.
    if (!Carregamentos_Tocados_.isEmpty() && Sentenca_SQL_Atual.startsWith(Sentenca_SQL_Padrao)) {
        QList<qint64> ids(Carregamentos_Tocados_.begin(), Carregamentos_Tocados_.end());
        // Sorted so that the same loadings give the same text, whatever order the container
        // returns them in.
        std::sort(ids.begin(), ids.end());
        QStringList lista;
        for (const qint64 id : ids)
            lista << vx::sqlNumber(id);
        // Splits the base select at its first " Where " and keeps everything after it as the
        // condition. With loading 812 touched, the result is the old conditions in brackets
        // followed by "or ID_Carregamento in (812)".
        const QString base = Sentenca_SQL_Padrao.section(QStringLiteral(" Where "), 0, 0);
        const QString condicoes = Sentenca_SQL_Padrao.section(QStringLiteral(" Where "), 1);
        Sentenca_SQL_Atual = base + QStringLiteral(" Where (") + condicoes + QStringLiteral(") or ID_Carregamento in (") + lista.join(QStringLiteral(", "))
                             + QLatin1Char(')');
    }
    // Both the reopening and the search for the row raise scroll events. Holding the flag across
    // the two leaves a single refresh, made once the right loading is current.
    Atualizando_ = true;
    Reabrir_Tabela(cdsFA_Carregamento, Sentenca_SQL_Atual);
    // The list has no order of its own: a new loading is found by the number the server gave it,
    // and taken as the last row only when that number is not known.
    if (atual > 0)
        cdsFA_Carregamento.locate(QStringLiteral("ID_Carregamento"), vx::Value(atual));
    else if (Novo_Registro)
        cdsFA_Carregamento.last();
    Atualizando_ = false;
    Atualizar_Carregamento_Atual();
}

// ---- Pickers ----

void TfrmFA_Carregamento::btnProcura_PT_Entrada_SaidaClick()
{
    // Links the loading to a truck's entry and takes carrier, truck type and capacity from it. The
    // changes stay in the row being edited until the user confirms.
    if (!Editando())
        return;
    if (!Status_Permite_Alteracao()) {
        vx::information(kCarreg_Status_Impede);
        return;
    }
    // Both stay 0 unless the search window hands back a choice, and 0 is treated below as no
    // entry.
    int entrada = 0, tipo = 0;
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmProcura_PT_Entrada_Saida"), this, {}, [&](QWidget &w) {
        entrada = w.property("ID_PT_Entrada_Saida").toInt();
        tipo = w.property("ID_Tipo_Caminhao").toInt();
    });
    // Keeps the handler on ID_Tipo_Caminhao quiet while the fields change together; it would
    // otherwise query the capacity and write it a second time.
    Atualizando_ = true;
    // No entry means unlinking: the entry and the truck type are emptied and the capacity goes to
    // zero, while the carrier is left as it was. The type must then be chosen by hand, since
    // saving without one is refused.
    if (entrada < 1) {
        Escrever("ID_PT_Entrada_Saida", vx::Value());
        Escrever("ID_Tipo_Caminhao", vx::Value());
        cdsFA_Carregamento.fieldByName(QStringLiteral("Capacidade_Total_de_Carga"))->setAsDecimal(vx::Decimal());
    } else {
        Escrever("ID_PT_Entrada_Saida", vx::Value(qint64(entrada)));
        Escrever("ID_Transportadora", vx::Value(qint64(Retornar_Transportadora_Entrada_Saida(entrada))));
        // A type of 0 is written as null, so the lookup shows no choice instead of looking for a
        // type 0.
        Escrever("ID_Tipo_Caminhao", tipo > 0 ? vx::Value(qint64(tipo)) : vx::Value());
        // The capacity is found through the entry's truck and that truck's type, not through the
        // type the window returned. If the chain finds nothing, the capacity becomes zero.
        const QString capacidade = Select_Generico_Valor_SFA(
            QStringLiteral("Select IsNull(T.Capacidade_Total_de_Carga, 0) From PT_Entrada_Saida E, PG_Caminhao C, PG_Tipo_Caminhao T"
                           " Where E.ID_PT_Entrada_Saida = %1 and C.ID_Caminhao = E.ID_Caminhao and T.ID_Tipo_Caminhao = C.ID_Tipo_Caminhao")
                .arg(vx::sqlNumber(entrada)));
        cdsFA_Carregamento.fieldByName(QStringLiteral("Capacidade_Total_de_Carga"))
            ->setAsDecimal(vx::strToDecimalDef(capacidade.trimmed(), vx::Decimal()));
    }
    Atualizando_ = false;
    // The texts are looked up from the IDs in the row still being edited, so plate, driver and
    // carrier appear before saving. The same call locks or unlocks the truck type to suit the new
    // link.
    Atualizar_Carregamento_Atual();
}

void TfrmFA_Carregamento::btnProcura_TransportadoraClick()
{
    if (!Editando())
        return;
    if (!Status_Permite_Alteracao()) {
        vx::information(kCarreg_Status_Impede);
        return;
    }
    int transportadora = 0;
    QString razao;
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmProcura_Transportadoras"), this, {}, [&](QWidget &w) {
        transportadora = w.property("Transportadora_Selecionada").toInt();
        razao = w.property("Razao_Social_Transportadora").toString();
    });
    // No choice clears the carrier by writing 0. Confirming or finalising then refuses the
    // loading, as both ask for an ID above zero.
    if (transportadora < 1) {
        Escrever("ID_Transportadora", vx::Value(qint64(0)));
        edtTransportadora->clear();
        return;
    }
    Escrever("ID_Transportadora", vx::Value(qint64(transportadora)));
    // The name is set straight from the search window, as this method does not run the general
    // refresh.
    edtTransportadora->setText(razao.trimmed());
}

// ---- Items ----

void TfrmFA_Carregamento::grdFA_Carregamento_ItemDblClick()
{
    // Opens the item window for a saved loading that is not being edited. An unsaved loading has
    // no number for its items to refer to.
    if (Editando() || Inteiro("ID_Carregamento") <= 0)
        return;
    const qint64 carregamento = Inteiro("ID_Carregamento");
    // With an empty grid the window receives item 0, so there is no current row to read from.
    const qint64 item = Possui_Itens() ? cdsFA_Carregamento_Item.fieldByName(QStringLiteral("ID_Carregamento_Item"))->asInteger() : 0;
    int responsavel = 0;
    QDateTime data;
    bool cancelado = false;
    vx::WindowRegistry::instance().open(
        QStringLiteral("TfrmFA_Carregamento_Item"), this,
        [&](QWidget &w) {
            w.setProperty("FPlaca", edtPlaca->text());
            w.setProperty("FTipo_Caminhao", dblkpTipo_Caminhao->currentText());
            w.setProperty("FNome_Motorista", edtNome_Motorista->text());
            w.setProperty("FID_Carregamento", carregamento);
            w.setProperty("FID_Carregamento_Item", item);
            w.setProperty("Item_Cancelado", false);
        },
        [&](QWidget &w) {
            responsavel = w.property("ID_Responsavel_Atualizacao").toInt();
            data = w.property("Data_Atualizacao").toDateTime();
            cancelado = w.property("Item_Cancelado").toBool();
        });
    // An alteration counts only with both a responsible person and a valid moment, because both
    // are written to the loading below. A cancelled item is reported apart, by its own flag.
    const bool alterado = responsavel >= 1 && data.isValid();
    if (alterado) {
        // The loading records who changed its items last, as any alteration of it does.
        TfrmPadraoCadastro::btnAlterarClick();
        // The call above names the base class, so it skips this window's own status check and does
        // not unlock the choices. If edit mode was not reached, nothing is written.
        if (Editando()) {
            Escrever("ID_Resp_Inclusao", vx::Value(qint64(responsavel)));
            cdsFA_Carregamento.fieldByName(QStringLiteral("Data_Inclusao"))->setAsDateTime(data);
            btnconfirmarClick();
        }
    }
    // A cancelled item also changes the weights, so the cost is recalculated and the list reread
    // even when the header itself was not touched.
    if (alterado || cancelado) {
        Atualizar_Custo_Frete();
        Reabrir_Carregamentos(false);
    }
}

void TfrmFA_Carregamento::btnPR_ExpedicaoClick()
{
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmPR_Ordem_Expedicao_Pendente_Materiais_Prontos"), this,
                                        [](QWidget &w) { w.setProperty("Nao_Listar_Itens_em_Carregamento", true); });
}

void TfrmFA_Carregamento::btnInclusao_por_BlocoClick()
{
    // Lets the user mark several pending expeditions and has the server add them all in one
    // command. The three tests come first, so the selection window does not open for a loading
    // that cannot take items.
    const qint64 carregamento = Inteiro("ID_Carregamento");
    if (carregamento <= 0) {
        vx::information(QStringLiteral("Favor selecionar um Carregamento!"));
        return;
    }
    if (Editando()) {
        vx::information(QStringLiteral("Não é possível incluir itens se o Carregamento estiver em edição!"));
        return;
    }
    // Stricter than altering the header: a finalised loading, status 2, can be edited but takes no
    // block of items.
    if (Retornar_Status_Carregamento() != 1) {
        vx::information(QStringLiteral("Carregamento em status que impede a inclusão de Itens por Bloco!!!"));
        return;
    }
    QString selecionadas;
    vx::WindowRegistry::instance().open(
        QStringLiteral("TfrmPR_Ordem_Expedicao_Pendente_Materiais_Prontos"), this,
        [](QWidget &w) {
            w.setProperty("Habilitar_Selecao_de_Multiplas_Linhas", true);
            w.setProperty("Nao_Listar_Itens_em_Carregamento", true);
        },
        [&](QWidget &w) { selecionadas = w.property("ID_Ordens_de_Expedicao_Selecionadas").toString().trimmed(); });
    // Nothing marked means nothing to send; no command is issued and the list stays as it is.
    if (selecionadas.isEmpty())
        return;
    QString resposta;
    {
        Mensagem_Aguarde aguarde;
        resposta = Enviar_Comando_SFA(QStringLiteral("<incluir_itens_no_carregamento_por_bloco>") + Elemento_Comando("id_carregamento", carregamento)
                                      + Elemento_Comando("ordens_de_expedicao_selecionadas", selecionadas)
                                      + QStringLiteral("</incluir_itens_no_carregamento_por_bloco>"));
    }
    // An empty answer means the items went in. Any other answer carries a rejection, which is
    // shown, and the method ends without recalculating or rereading.
    if (!resposta.trimmed().isEmpty()) {
        QDomDocument xml;
        Carregar_XML(xml, resposta);
        // The reason is looked for directly under the root first; the general reading of a
        // rejection is used when that element is missing or empty.
        QString texto = xml.documentElement().firstChildElement(QStringLiteral("mensagem_de_rejeicao")).text().trimmed();
        if (texto.isEmpty())
            texto = Mensagem_Rejeicao(xml);
        vx::information(texto);
        return;
    }
    Atualizar_Custo_Frete();
    Reabrir_Carregamentos(false);
}

// ---- Cancellation ----

void TfrmFA_Carregamento::btnCancelar_CarregamentoClick()
{
    // An empty reason ends the cancellation before anything is sent, so the server does not
    // receive one without a text.
    Motivo_Cancelamento = Pedir_Motivo_Cancelamento_Carregamento(QStringLiteral("Cancelamento de Carregamento"));
    if (Motivo_Cancelamento.isEmpty())
        return;
    QDomDocument comando;
    Criar_Raiz_XML(comando, QStringLiteral("cancelar_fa_carregamento"));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_carregamento"), QString::number(Inteiro("ID_Carregamento")));
    Adicionar_Elemento_XML(comando, QStringLiteral("motivo_cancelamento"), Motivo_Cancelamento);
    Adicionar_Elemento_XML(comando, QStringLiteral("id_resp_cancelamento"), QString::number(frmMain->Entidade_Atual));
    // The server reads the date as dd/mm/yyyy, whatever the workstation's locale.
    Adicionar_Elemento_XML(comando, QStringLiteral("data_cancelamento"), vx::dateToStr(vx::today()));
    const Resposta_Comando resposta = Executar_Comando(Enviar_Comando_SFA, comando);
    if (!resposta.Aceito())
        vx::information(resposta.Recusa);
    // The list is reread whether the server accepted or refused, so the window ends up showing the
    // loading as the server has it.
    Reabrir_Carregamentos(false);
}

void TfrmFA_Carregamento::btnDados_CancelamentoClick()
{
    Mostrar_Dados_Cancelamento_Carregamento(this, Inteiro("ID_Carregamento"), cdsFA_Carregamento);
}

// ---- Other windows ----

QString TfrmFA_Carregamento::Montar_SQL_Pendentes() const
{
    // Gives one row per loading and customer, with that customer's gross weight and, through the
    // subquery, the whole loading's weight repeated. Loading 500 with 3.000 for one customer and
    // 2.000 for another gives two rows, both with a total of 5.000. Grouping by the customer's ID
    // keeps two customers with the same trade name apart. A loading without active items does not
    // appear.
    return QStringLiteral(
               "Select A.ID_Carregamento, S.Descr_Status_Carregamento,"
               " T.Nome_Fantasia as Terceiro,"
               " Cast(Sum(I.Quantidade_Bruta_Carregada) as Decimal(18, 3)) as Quantidade_Bruta_Carregada, D.Descricao_Tipo_Distribuicao,"
               " K.Descricao_Tipo_Caminhao,"
               " Cast((Select Sum(J.Quantidade_Bruta_Carregada) From FA_Carregamento_Item J Where J.ID_Carregamento = A.ID_Carregamento"
               " and J.ID_Status_Carregamento_Item = 1) as Decimal(18, 3)) as Quantidade_Total_Carregada"
               " From FA_Carregamento_Item I"
               " Inner Join PR_Expedicao X On X.ID_Empresa = I.ID_Empresa and X.ID_Expedicao = I.ID_Expedicao"
               " Left Outer Join VD_Pedido P On P.ID_Pedido_Venda = X.ID_Pedido_Venda"
               // The customer: the order's delivery party, else the processing third party.
               " Left Outer Join PG_Terceiro T On T.ID_Terceiro = IsNull(P.ID_Terceiro_Entrega, X.ID_Terceiro_Processo)"
               " Inner Join FA_Carregamento A On A.ID_Carregamento = I.ID_Carregamento"
               " Inner Join FA_Status_Carregamento S On S.ID_Status_Carregamento = A.ID_Status_Carregamento"
               " Left Outer Join PG_Tipo_Distribuicao D On D.ID_Tipo_Distribuicao = A.ID_Tipo_Distribuicao"
               " Left Outer Join PG_Tipo_Caminhao K On K.ID_Tipo_Caminhao = A.ID_Tipo_Caminhao"
               " Where A.ID_Empresa = %1 and A.ID_Status_Carregamento in (1, 2) and I.ID_Status_Carregamento_Item = 1"
               " Group By A.ID_Carregamento, S.Descr_Status_Carregamento, T.ID_Terceiro, T.Nome_Fantasia,"
               " D.Descricao_Tipo_Distribuicao, K.Descricao_Tipo_Caminhao"
               " Order By A.ID_Carregamento")
        .arg(vx::sqlNumber(frmMain->Empresa_Atual));
}

void TfrmFA_Carregamento::btnCarregamentos_PendentesClick()
{
    const QString pendentes = Montar_SQL_Pendentes();
    int escolhido = 0;
    vx::WindowRegistry::instance().open(
        QStringLiteral("TfrmFA_Carregamentos_Pendentes_Grid"), this, [&](QWidget &w) { w.setProperty("sSQL_Pendentes", pendentes); },
        [&](QWidget &w) { escolhido = w.property("ID_Carregamento_Selecionado").toInt(); });
    if (escolhido <= 0)
        return;
    // Shows just the chosen loading. Sentenca_SQL_Atual is left alone on purpose of the next
    // reopening: Reabrir_Carregamentos returns to the select that was in force before this choice.
    Atualizando_ = true;
    Reabrir_Tabela(cdsFA_Carregamento, QStringLiteral("Select * From FA_Carregamento Where ID_Empresa = %1 and ID_Carregamento = %2")
                                           .arg(vx::sqlNumber(frmMain->Empresa_Atual), vx::sqlNumber(escolhido)));
    Atualizando_ = false;
    Atualizar_Carregamento_Atual();
}

void TfrmFA_Carregamento::btnLucratividadeClick()
{
    if (!frmMain->Verificar_Comportamento_Entidade(kCarreg_Lucratividade, false)) {
        vx::information(QStringLiteral("Recurso não disponível para o usuário atual!"));
        return;
    }
    const qint64 carregamento = Inteiro("ID_Carregamento");
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmFA_Carregamento_Verificar_Lucratividade"), this,
                                        [carregamento](QWidget &w) { w.setProperty("ID_Carregamento_Selecionado", carregamento); });
}

void TfrmFA_Carregamento::btnNotas_FiscaisClick()
{
    const qint64 carregamento = Inteiro("ID_Carregamento");
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmNotas_Fiscais_Faturadas_Por_Pedido"), this,
                                        [carregamento](QWidget &w) { w.setProperty("ID_Carregamento", carregamento); });
}

void TfrmFA_Carregamento::btnFiltrarClick()
{
    QString sentenca;
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmProcura_FA_Carregamento"), this, {},
                                        [&](QWidget &w) { sentenca = w.property("Sentenca_SQL").toString().trimmed(); });
    // The select built by the search window becomes the current one, so later reopenings keep the
    // filter. If it comes back empty, the list stays and only the row's texts and buttons are
    // refreshed.
    if (!sentenca.isEmpty()) {
        Sentenca_SQL_Atual = sentenca;
        Atualizando_ = true;
        Reabrir_Tabela(cdsFA_Carregamento, Sentenca_SQL_Atual);
        Atualizando_ = false;
    }
    Atualizar_Carregamento_Atual();
}

void TfrmFA_Carregamento::btnImprimirClick()
{
    if (!Possui_Itens())
        return;
    // Passes amounts as text, with "0" for a null field, so the report gets a number for each
    // amount.
    const auto valor = [this](const char *campo) {
        const vx::Field *f = cdsFA_Carregamento.fieldByName(QString::fromLatin1(campo));
        return f->isNull() ? QStringLiteral("0") : f->asDecimal().toString();
    };
    // The header is handed over as it stands in the window, texts included. The boxes therefore
    // have to be up to date, which the refresh at each row change takes care of.
    vx::WindowRegistry::instance().open(QStringLiteral("TrptFA_Carregamento"), this, [&](QWidget &w) {
        w.setProperty("ID_Carregamento", Inteiro("ID_Carregamento"));
        w.setProperty("Placa", edtPlaca->text());
        w.setProperty("Transportadora", edtTransportadora->text());
        w.setProperty("Motorista", edtNome_Motorista->text());
        w.setProperty("Responsavel_Inclusao", edtResp_Inclusao->text());
        w.setProperty("Tipo_Caminhao", dblkpTipo_Caminhao->currentText());
        w.setProperty("Tipo_Distribuicao", dblkpTipo_Distribuicao->currentText());
        w.setProperty("Custo_Unitario_Frete_por_Tonelada", valor("Custo_Unit_Frete_por_Tonelada"));
        w.setProperty("Aliquota_ICMS_Frete", valor("Aliquota_ICMS_Frete"));
        w.setProperty("Capacidade_Total_de_Carga", valor("Capacidade_Total_de_Carga"));
        w.setProperty("Valor_Custos_Extras", valor("Valor_Custos_Extras"));
        w.setProperty("Calculo_por_Capacidade_Total_de_Carga", dbcbCalculo_por_Capac_Tot_de_Carga->currentText());
        w.setProperty("Tipo_Cobranca_Transporte", edtTipo_Cobranca_Transporte->text());
        w.setProperty("Observacao_Custos_Extras", Texto("Observacao_Custos_Extras"));
        w.setProperty("Custo_Total_Frete", valor("Custo_Total_Frete"));
        w.setProperty("Custo_Total_Frete_com_ICMS", valor("Custo_Total_Frete_com_ICMS"));
    });
    Reabrir_Carregamentos(false);
}

// ---- Finalisation, conclusion, advance billing ----

int TfrmFA_Carregamento::Retornar_Tipo_Cobranca_Transportadora()
{
    // Tells who bears the charge by number: 2 without a carrier, 0 when the carrier has no type or
    // is not found. btnFinalizarClick compares the result with 1, the case in which a delivery
    // must have a freight cost.
    const qint64 transportadora = Inteiro("ID_Transportadora");
    if (transportadora <= 0)
        return 2;
    return int(vx::strToIntDef(Select_Generico_Valor_Geral(QStringLiteral("Select IsNull(ID_Tipo_Cobranca_Transporte, 0) From PG_Transportadora"
                                                                          " Where ID_Transportadora = ")
                                                           + vx::sqlNumber(transportadora))
                                   .trimmed(),
                               0));
}

// The server looks for deliveries still pending in orders linked to those of this loading. An
// empty answer lets the finalisation go on; otherwise the deliveries are listed in one message and
// the answer is false, with no option to proceed anyway.
bool TfrmFA_Carregamento::Verificar_Pedidos_Vinculados_Pendentes()
{
    QString resposta;
    {
        Mensagem_Aguarde aguarde;
        resposta = Enviar_Comando_SFA(QStringLiteral("<verificar_pedidos_vinculados_carregamento>")
                                      + Elemento_Comando("id_carregamento", Inteiro("ID_Carregamento"))
                                      + QStringLiteral("</verificar_pedidos_vinculados_carregamento>"));
    }
    if (resposta.trimmed().isEmpty())
        return true;
    QDomDocument xml;
    Carregar_XML(xml, resposta);
    QString texto = QStringLiteral("Existem entregas pendentes de pedidos vinculados aos selecionados no carregamento.\rEntregas Pendentes:\r");
    for (QDomElement item = xml.documentElement().firstChildElement(QStringLiteral("item")); !item.isNull();
         item = item.nextSiblingElement(QStringLiteral("item"))) {
        const auto filho = [&item](const char *nome) { return item.firstChildElement(QString::fromLatin1(nome)).text().trimmed(); };
        // Only the first ten characters are read, so a time after the date does no harm. A text
        // that is not a date in this form is shown as it came, a few lines below.
        const QDate entrega = QDate::fromString(filho("data_entrega_item_pv").left(10), QStringLiteral("dd/MM/yyyy"));
        // Order 1234, item 2 is shown as 001234-002 followed by the delivery. The item is padded
        // to three digits here, against two in the grid.
        texto += QStringLiteral("Pedido-Item-Entrega: ") + Completar_Zeros_Esquerda(filho("id_pedido_venda"), 6) + QLatin1Char('-')
                 + Completar_Zeros_Esquerda(filho("id_pedido_venda_item"), 3) + QLatin1Char('-')
                 + (entrega.isValid() ? vx::formatDateTime(QStringLiteral("dd/mm/yyyy"), entrega) : filho("data_entrega_item_pv"))
                 + QStringLiteral("     Qtde. Pendente: ")
                 + vx::formatFloat(QStringLiteral("0.000"), vx::strToDecimalDef(filho("quantidade_pendente"), vx::Decimal())) + QLatin1Char('\r');
    }
    vx::information(texto);
    return false;
}

// Compares each item of product group 6 with the stock still available and stops at the first one
// that exceeds it. The inner joins to the order leave out expeditions without one.
bool TfrmFA_Carregamento::Verificar_Saldo_SubProdutos()
{
    const int carregamento = int(Inteiro("ID_Carregamento"));
    Reabrir_Tabela(cdsAuxiliar, QStringLiteral("Select C.ID_Produto, B.ID_Entrada_Saida, A.Quantidade_Carregada, D.ID_Terceiro"
                                               " From FA_Carregamento_Item A"
                                               " Inner Join PR_Expedicao B On B.ID_Empresa = A.ID_Empresa and B.ID_Expedicao = A.ID_Expedicao"
                                               " Inner Join VD_Pedido_Item C On C.ID_Pedido_Venda = B.ID_Pedido_Venda"
                                               " and C.ID_Pedido_Venda_Item = B.ID_Pedido_Venda_Item"
                                               " Inner Join VD_Pedido D On D.ID_Pedido_Venda = B.ID_Pedido_Venda"
                                               " Where A.ID_Carregamento = %1 Order By A.ID_Carregamento_Item")
                                    .arg(vx::sqlNumber(carregamento)));
    const int empresa = frmMain->Empresa_Atual;
    // The company's own IDs for the two operations, fetched once before the loop and not for every
    // item.
    const int beneficiamento124 = Retornar_ID_Entrada_Saida_CFOP(QStringLiteral("124"), QStringLiteral("S"), empresa);
    const int beneficiamento125 = Retornar_ID_Entrada_Saida_CFOP(QStringLiteral("125"), QStringLiteral("S"), empresa);
    const auto inteiro = [this](const char *campo) {
        const vx::Field *f = cdsAuxiliar.fieldByName(QString::fromLatin1(campo));
        return f->isNull() ? 0 : int(f->asInteger());
    };
    for (cdsAuxiliar.first(); !cdsAuxiliar.eof(); cdsAuxiliar.next()) {
        const int produto = inteiro("ID_Produto");
        if (!Verificar_Produto_Grupo_6(produto))
            continue;
        const int operacao = inteiro("ID_Entrada_Saida");
        // For these two operations the balance is asked for that operation; for others 0 is passed
        // in its place. The test above zero matters because a null operation is read as 0 and must
        // not match an ID that came back as 0.
        const bool paraCliente = operacao > 0 && (operacao == beneficiamento124 || operacao == beneficiamento125);
        // Both sides at 3 decimals, a half to the even digit: what the stock and the invoice show.
        const vx::Decimal disponivel =
            Retornar_Saldo_SubProduto(produto, paraCliente ? operacao : 0, inteiro("ID_Terceiro"), carregamento).round(3, vx::Rounding::HalfEven);
        // Rounded the same way as the balance, or a difference beyond the third decimal could
        // refuse an item. A balance of 1.9996 becomes 2.000 and covers 2.000; 1.9994 becomes 1.999
        // and does not.
        const vx::Field *qtde = cdsAuxiliar.fieldByName(QStringLiteral("Quantidade_Carregada"));
        const vx::Decimal quantidade = (qtde->isNull() ? vx::Decimal() : qtde->asDecimal()).round(3, vx::Rounding::HalfEven);
        if (disponivel < quantidade) {
            vx::information(QStringLiteral("A quantidade informada ultrapassa a quantidade atual disponível do SubProduto no Estoque: ")
                            + vx::floatToStr(disponivel));
            return false;
        }
    }
    return true;
}

void TfrmFA_Carregamento::btnFinalizarClick()
{
    // Runs the checks from cheap to costly: local state, queries, the server's own checks and last
    // the user's confirmation. Each refusal shows one message and leaves the loading unchanged.
    const auto recusar = [](const QString &texto) { vx::information(texto); };
    if (Editando())
        return recusar(QStringLiteral("Não é possível Finalizar um carregamento em edição."));
    if (!Possui_Itens())
        return recusar(QStringLiteral("Antes de Finalizar o carregamento é necessário incluir os itens."));
    // Read again from the server, because the button was shown according to an earlier reading.
    if (Retornar_Status_Carregamento() != 1)
        return recusar(QStringLiteral("Carregamento em Status que não permite a Finalização!!!"));
    const QString carregamento = vx::sqlNumber(Inteiro("ID_Carregamento"));
    const qint64 distribuicao = Inteiro("ID_Tipo_Distribuicao");
    const auto contar = [](const QString &sql) { return vx::strToIntDef(Select_Generico_Valor_SFA(sql).trimmed(), 0); };
    // The type wanted is the order's, else the expedition's, else 0. With type 2 on the header, an
    // order of type 2 passes even if its expedition says 1, while an order without a type and an
    // expedition of type 1 is refused. Cancelled items are not compared.
    if (contar(QStringLiteral("Select IsNull(Count(*), 0) From FA_Carregamento_Item I"
                              " Inner Join PR_Expedicao X On X.ID_Empresa = I.ID_Empresa and X.ID_Expedicao = I.ID_Expedicao"
                              " Left Outer Join VD_Pedido P On P.ID_Pedido_Venda = X.ID_Pedido_Venda"
                              " Where I.ID_Carregamento = %1 and I.ID_Status_Carregamento_Item = 1"
                              " and IsNull(IsNull(P.ID_Tipo_Distribuicao, X.ID_Tipo_Distribuicao), 0) <> %2")
                   .arg(carregamento, vx::sqlNumber(distribuicao)))
        >= 1)
        return recusar(QStringLiteral("O Tipo de Distribuição de algum item do Carregamento não condiz com o Tipo de Distribuição selecionado na capa"
                                      " do Carregamento!!!"));
    // Still needed after the comparison above: a header without a type is read as 0, and so are
    // items without one, so they match each other and get this far.
    if (distribuicao <= 0)
        return recusar(QStringLiteral("É obrigatório informar o Tipo de Distribuição!!!"));
    if (Inteiro("ID_Transportadora") <= 0)
        return recusar(QStringLiteral("É obrigatório informar a Transportadora!!!"));
    if (Inteiro("ID_Tipo_Caminhao") <= 0)
        return recusar(QStringLiteral("É obrigatório informar o Tipo de Caminhão!!!"));
    const auto valor = [this](const char *campo) {
        const vx::Field *f = cdsFA_Carregamento.fieldByName(QString::fromLatin1(campo));
        return f->isNull() ? vx::Decimal() : f->asDecimal();
    };
    // Asks for a freight cost when the charge type is 1 and the distribution type is 2. Either
    // amount is enough: 0 per tonne with a total of 350.00 passes, and only both at zero or empty
    // are refused.
    if (Retornar_Tipo_Cobranca_Transportadora() == 1 && distribuicao == 2 && valor("Custo_Unit_Frete_por_Tonelada").sign() <= 0
        && valor("Custo_Total_Frete").sign() <= 0)
        return recusar(QStringLiteral("Não é possível finalizar um Carregamento de Entrega que não possua Custo de Frete por Tonelada e Alíquota de"
                                      " ICMS (Frete)!!!"));
    if (!Verificar_Pedidos_Vinculados_Pendentes())
        return;
    // Counts the active items with and without a lot in one query. If no item is active, both sums
    // are null and read as 0, so the mixture test below does not apply.
    const Vetor_Dinamico_Padrao lotes = Select_Generico_Linha_SFA(
        QStringLiteral("Select Sum(Case When X.ID_Lote is Null Then 0 Else 1 End) as Qtde_Itens_Com_Lote,"
                       " Sum(Case When X.ID_Lote is Null Then 1 Else 0 End) as Qtde_Itens_de_SubProduto"
                       " From FA_Carregamento_Item I Inner Join PR_Expedicao X On X.ID_Empresa = I.ID_Empresa and X.ID_Expedicao = I.ID_Expedicao"
                       " Where I.ID_Carregamento = %1 and I.ID_Status_Carregamento_Item = 1")
            .arg(carregamento));
    // Two items with a lot and one without are refused; three of the same kind pass.
    if (vx::strToIntDef(lotes.value(0).trimmed(), 0) >= 1 && vx::strToIntDef(lotes.value(1).trimmed(), 0) >= 1)
        return recusar(QStringLiteral("Não é possível finalizar um Carregamento que possua Lotes e Sub-Produtos. Favor separá-los em carregamentos"
                                      " distintos!!!"));
    // Counts products that appear in more than one active item without a lot. This goes before the
    // stock check, which takes each item by itself: two items of 3.000 against a balance of 5.000
    // would each pass there.
    if (contar(QStringLiteral("Select Count(Distinct C.ID_Produto) as Qtde_de_SubProdutos_em_Duplicidade_no_Carregamento"
                              " From FA_Carregamento_Item I"
                              " Inner Join PR_Expedicao X On X.ID_Empresa = I.ID_Empresa and X.ID_Expedicao = I.ID_Expedicao"
                              " Inner Join VD_Pedido_Item C On C.ID_Pedido_Venda = X.ID_Pedido_Venda and C.ID_Pedido_Venda_Item = X.ID_Pedido_Venda_Item"
                              " Where I.ID_Carregamento = %1 and I.ID_Status_Carregamento_Item = 1 and X.ID_Lote is Null"
                              " and Exists (Select 1 From FA_Carregamento_Item J, PR_Expedicao Y, VD_Pedido_Item K"
                              " Where J.ID_Carregamento = I.ID_Carregamento and J.ID_Carregamento_Item <> I.ID_Carregamento_Item"
                              " and J.ID_Status_Carregamento_Item = 1 and Y.ID_Empresa = J.ID_Empresa and Y.ID_Expedicao = J.ID_Expedicao"
                              " and Y.ID_Lote is Null and K.ID_Pedido_Venda = Y.ID_Pedido_Venda and K.ID_Pedido_Venda_Item = Y.ID_Pedido_Venda_Item"
                              " and K.ID_Produto = C.ID_Produto)")
                   .arg(carregamento))
        >= 1)
        return recusar(QStringLiteral("Não é permitido finalizar um Carregamento que possui duplicidade de itens de Sub-Produto!!!"));
    if (!Verificar_Saldo_SubProdutos())
        return;
    // Counts orders whose sales destination is not valid for the customer. A destination without
    // an expiry is valid, and one that expires today still is. Items whose expedition has no order
    // drop out of the join.
    if (contar(QStringLiteral("Select Count(*) From FA_Carregamento_Item I, PR_Expedicao X, VD_Pedido P Where I.ID_Carregamento = %1"
                              " and X.ID_Empresa = I.ID_Empresa and X.ID_Expedicao = I.ID_Expedicao and P.ID_Pedido_Venda = X.ID_Pedido_Venda"
                              " and Not Exists (Select 1 From PG_Destino_Venda_Terceiro D Where D.ID_Empresa = P.ID_Empresa"
                              " and D.ID_Destino_Venda = P.ID_Destino_Venda and D.ID_Terceiro = P.ID_Terceiro"
                              " and (D.Data_Expiracao is Null or %2))")
                   .arg(carregamento, QStringLiteral("D.Data_Expiracao >= ") + vx::sqlDate(vx::today())))
        > 0)
        return recusar(QStringLiteral("Existem ítens com Destino da Venda não disponíveis para este Fornecedor. Contatar Depto. Fiscal!"));
    // Asked last, so the user confirms only a loading that has passed the checks made here.
    if (!vx::confirm(QStringLiteral("Esse Carregamento será Finalizado. Deseja prosseguir?")))
        return;
    QString resposta;
    {
        Mensagem_Aguarde aguarde;
        resposta = Enviar_Comando_SFA(QStringLiteral("<finalizar_carregamento>") + Elemento_Comando("id_carregamento", Inteiro("ID_Carregamento"))
                                      + QStringLiteral("</finalizar_carregamento>"));
    }
    // The server may still refuse. Its reason is shown and the list is not reread, so the window
    // stays as it was before the attempt.
    if (!resposta.trimmed().isEmpty()) {
        QDomDocument xml;
        Carregar_XML(xml, resposta);
        vx::information(Mensagem_Rejeicao(xml));
        return;
    }
    Reabrir_Carregamentos(false);
}

void TfrmFA_Carregamento::btnConclusaoClick()
{
    const auto recusar = [](const QString &texto) { vx::information(texto); };
    const QString carregamento = vx::sqlNumber(Inteiro("ID_Carregamento"));
    // Refuses when an active item's delivery has status 2 or 3. The answer is compared with the
    // text 0, so an empty or unreadable one also stops the conclusion.
    if (Select_Generico_Valor_SFA(QStringLiteral("Select Count(*) From FA_Carregamento_Item I, PR_Expedicao X, VD_Pedido_Item_Entrega E"
                                                 " Where I.ID_Carregamento = %1 and I.ID_Status_Carregamento_Item = 1"
                                                 " and X.ID_Empresa = I.ID_Empresa and X.ID_Expedicao = I.ID_Expedicao"
                                                 " and E.ID_Pedido_Venda = X.ID_Pedido_Venda and E.ID_Pedido_Venda_Item = X.ID_Pedido_Venda_Item"
                                                 " and E.Data_Entrega_Item_PV = X.Data_Entrega_Item_PV and E.ID_Status_PV_Item_Entrega in (2, 3)")
                                      .arg(carregamento))
            .trimmed()
        != QLatin1String("0"))
        return recusar(QStringLiteral("Existe PV/Item/Entrega incluído neste carregamento que impede a conclusão!"));
    if (Editando())
        return recusar(QStringLiteral("Não é possível concluir um carregamento em edição."));
    if (!Possui_Itens())
        return recusar(QStringLiteral("Antes de concluir o carregamento é necessário incluir os itens."));
    if (Retornar_Status_Carregamento() != 2)
        return recusar(QStringLiteral("Esse Carregamento não pode ser concluído."));
    // The plate is not stored in the loading; it comes from the linked entry, so a missing plate
    // shows up here as a missing entry.
    const qint64 entrada = Inteiro("ID_PT_Entrada_Saida");
    if (entrada <= 0)
        return recusar(QStringLiteral("Para concluir o carregamento é necessário informar a placa do caminhão."));
    // An entry can be linked before the truck has come in. An empty date covers both an entry not
    // yet registered at the gate and one that is no longer found.
    if (Select_Generico_Valor_SFA(QStringLiteral("Select Data_Entrada From PT_Entrada_Saida Where ID_PT_Entrada_Saida = ") + vx::sqlNumber(entrada))
            .trimmed()
            .isEmpty())
        return recusar(QStringLiteral("A Data de Entrada do caminhão deve ser informada pela Portaria para que o carregamento possa ser concluído."));
    // The right to conclude is behaviour 40. It is tested before the question, so a user without
    // it is not asked to confirm.
    if (!frmMain->Verificar_Comportamento_Entidade(kCarreg_Listar_Finalizados, true)
        || !vx::confirm(QStringLiteral("Esse Carregamento será concluído. Deseja prosseguir?")))
        return;
    // Hidden before the command goes out, so it cannot be clicked again meanwhile. The refresh at
    // the end of Reabrir_Carregamentos decides whether it shows again.
    btnConclusao->setVisible(false);
    {
        Mensagem_Aguarde aguarde;
        Enviar_Comando_SFA(QStringLiteral("<concluir_carregamento>") + Elemento_Comando("id_carregamento", Inteiro("ID_Carregamento"))
                           + Elemento_Comando("id_resp_conclusao", frmMain->Entidade_Atual) + QStringLiteral("</concluir_carregamento>"));
    }
    Reabrir_Carregamentos(false);
}

void TfrmFA_Carregamento::btn_Grupo_Faturamento_AntecipadoClick()
{
    if (Editando() || !cdsFA_Carregamento.active() || cdsFA_Carregamento.isEmpty())
        return;
    if (!frmMain->Verificar_Comportamento_Entidade(kCarreg_Faturamento_Antecipado, false)) {
        vx::information(QStringLiteral("Você não tem permissão para Liberar Carregamento para conclusão sem conferência eletrônica / Faturamento"
                                       " Antecipado!"));
        return;
    }
    // Uses the status in the local row, unlike the finalisation and the conclusion, which ask the
    // server.
    if (Inteiro("ID_Status_Carregamento") != 2) {
        vx::information(QStringLiteral("Carregamento em Status que impede alteração da Liberação de Carregamento para conclusão sem conferência"
                                       " eletrônica / Faturamento Antecipado"));
        return;
    }
    // The same button grants and revokes: the stored value chooses the question, and the opposite
    // value is sent.
    const bool autorizado = Texto("Fat_Antecipado_Autorizado") == QLatin1String("S");
    if (!vx::confirm(autorizado ? QStringLiteral("Deseja revogar a Liberação do Carregamento para conclusão sem conferência eletrônica / Faturamento"
                                                 " Antecipado?")
                                : QStringLiteral("Deseja permitir a Liberação do Carregamento para conclusão sem conferência eletrônica / Faturamento"
                                                 " Antecipado?")))
        return;
    QString comando = QStringLiteral("<permitir_ou_bloquear_carregamento_faturamento_antecipado>")
                      + Elemento_Comando("id_carregamento", Inteiro("ID_Carregamento"))
                      + Elemento_Comando("fat_antecipado_autorizado", autorizado ? QStringLiteral("N") : QStringLiteral("S"));
    // The responsible person goes along only when the release is granted. A revocation carries
    // just the loading and the N.
    if (!autorizado)
        comando += Elemento_Comando("id_resp_autoriz_fat_antecipado", frmMain->Entidade_Atual);
    {
        Mensagem_Aguarde aguarde;
        Enviar_Comando_SFA(comando + QStringLiteral("</permitir_ou_bloquear_carregamento_faturamento_antecipado>"));
    }
    // Besides showing the new state, the reread matters for the Concluir button:
    // Verificar_Liberacao_Conclusao takes the release from the local row, which is out of date
    // until then.
    Reabrir_Carregamentos(false);
}

// Makes the window available by name in the registry. It has to run before another window asks for
// TfrmFA_Carregamento by that text.
void registerWindows_UfrmFA_Carregamento()
{
    vx::registerWindow<TfrmFA_Carregamento>(QStringLiteral("TfrmFA_Carregamento"));
}
