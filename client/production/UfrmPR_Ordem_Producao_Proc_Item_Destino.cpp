/*
 * Edits the destinations of one cutting-plan item of a production order: how much goes to a sales
 * order, to a next process or elsewhere, plus the lengths that belong to each destination. The
 * opener hands over the order, process and item keys as window properties; FormShow takes them,
 * composes the base query and opens the list, so the keys must be set before the window is shown.
 * Moving to a row applies the type rules, fetches the display texts, reopens the lengths and sets
 * the buttons. Including and editing pass server-side checks before the base form starts the edit,
 * while deletion and cancellation travel as XML commands followed by a reopening of the list. The
 * lengths have an edit cycle of their own, buffered until confirmed.
 */
#include "client/production/UfrmPR_Ordem_Producao_Proc_Item_Destino.h"

#include "client/production/Producao_Comandos.h"
#include "client/production/Producao_Formulario.h"
#include "client/production/Producao_Sql.h"
#include "client/shell/Procura_Entrega_Pedido_Venda.h"
#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Consultas.h"
#include "client/shell/Regras_Negocio.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/UfrmShow_Message.h"
#include "client/shell/Verificacoes.h"
#include "client/shell/XML_Comandos.h"

#include "platform/dataset/Field.h"
#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/WindowRegistry.h"
#include "platform/widgets/PublicFields.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

namespace Destino_OP {

// The first four numbers are arguments for Verificar_Comportamento_Entidade. 170 gates including,
// editing and deleting, 82 the visibility of the cancel button, and 49 and 168 decide what is
// still allowed once the process has a purchase order.
constexpr int kIncluir_Alterar_Excluir_OP = 170;
constexpr int kCancelar_Destino = 82;
constexpr int kAlterar_OP_em_Pedido_Compras = 49;
constexpr int kAlterar_com_Recebimento_Parcial = 168;
// The two values of ID_Tipo_Destino that have rules of their own; another value falls into the
// general branches of Configurar_Tipo_Destino and of the BeforePost handler.
constexpr int kDestino_Pedido_Venda = 1;
constexpr int kDestino_Proximo_Processo = 2;
// Warehouse numbers that Configurar_Tipo_Destino writes by itself. The four of them must stay in
// the In (...) list that loads cdsPG_Almoxarifado, otherwise the combo has no row to display for
// them.
constexpr int kAlmoxarifado_Pedido_Venda = 6;
constexpr int kAlmoxarifado_Terceiros = 10;
constexpr int kAlmoxarifado_SubGrupo_2 = 1;
constexpr int kAlmoxarifado_Padrao = 3;
// This status divides two operations: btnExcluirClick deletes only while the order has it, and the
// cancel button appears only when the order no longer has it.
constexpr int kOrdem_Em_Aberto = 1;
constexpr int kStatus_Pedido_Venda_Oferecido = 9;

const QString kSemPermissao = QStringLiteral("Você não tem permissão para realizar esta ação!");
// The order is a contract: columns 1 to 7 of the query in Carregar_Dados_Produto_Filho, the
// captions in the constructor, the arguments of Montar_Descricao_Produto and the names suggested
// to the stock window are matched to it by index.
const char *const kMedidas[] = {"Espessura_Lote_Filho", "Largura_Lote_Filho", "Compr_Lote_Filho", "Base_Lote_Filho",
                                "Aba_Lote_Filho", "Abinha_Lote_Filho", "Diametro_Lote_Filho"};

// Blank or non-numeric text becomes 0, so an empty query answer reads as "none" in the checks that
// compare with 0.
int inteiroDestino(const QString &texto) { return int(vx::strToIntDef(texto.trimmed(), 0)); }

// Statuses 3 and 4 close the process to including, editing and deleting; the messages shown call
// them concluded or cancelled.
bool processoEncerrado(int status) { return status == 3 || status == 4; }

} // namespace Destino_OP

// ---- Creation ----

TfrmPR_Ordem_Producao_Proc_Item_Destino::TfrmPR_Ordem_Producao_Proc_Item_Destino(QWidget *owner) : TfrmPadraoCadastro(owner)
{
    using namespace Destino_OP;
    using vx::FieldType;
    setObjectName(QStringLiteral("frmPR_Ordem_Producao_Proc_Item_Destino"));
    setWindowTitle(QStringLiteral("Destinos da Ordem de Produção"));
    Atalhos_Somente_Habilitados = true;
    btnFiltrar->setVisible(false);

    // The cast is not checked at run time, so Too_padrao must already have a QHBoxLayout when this
    // constructor runs.
    vx::ToolBarBuilder bar(Too_padrao, static_cast<QHBoxLayout *>(Too_padrao->layout()));
    bar.separator();
    btnCancelar_Destino = bar.button(QStringLiteral("btnCancelar_Destino"), QStringLiteral("cancelar_processo_op"), QStringLiteral("Cancelar"),
                                     [this] { btnCancelar_DestinoClick(); });
    btnDados_Cancelamento = bar.button(QStringLiteral("btnDados_Cancelamento"), QStringLiteral("dados_cancelamento"),
                                       QStringLiteral("Dados do Cancelamento"), [this] { btnDados_CancelamentoClick(); });
    btnMateriais_em_Estoque = bar.button(QStringLiteral("btnMateriais_em_Estoque"), QStringLiteral("saldos"),
                                         QStringLiteral("Materiais em Estoque"), [this] { btnMateriais_em_EstoqueClick(); });

    // ---- Lookup lists ----
    const QString empresa = vx::sqlNumber(frmMain->Empresa_Atual);
    // The process, packaging and unit lists are limited to the company current at construction;
    // destination types and warehouses are loaded without a company filter.
    Abrir_Tabela(cdsPR_Tipo_Destino, QStringLiteral("SPR"), QStringLiteral("dspPR_Tipo_Destino"),
                 QStringLiteral("Select *  From PR_Tipo_Destino"));
    Abrir_Tabela(cdsPR_Tipo_Processo, QStringLiteral("SPR"), QStringLiteral("dspPR_Tipo_Processo"),
                 QStringLiteral("Select *  From PR_Tipo_Processo  Where ID_Empresa = %1  Order By Descricao_Resumida_Processo").arg(empresa));
    // Only packagings marked available are loaded, so a destination saved with one that was later
    // withdrawn keeps its number but finds no description in the combo.
    Abrir_Tabela(cdsPG_Embalagem, QStringLiteral("Geral"), QStringLiteral("dspPG_Embalagem"),
                 QStringLiteral("Select *  From PG_Embalagem  Where ID_Empresa = %1    and Embalagem_Disponivel = 'S'"
                                "  Order By Descricao_Embalagem")
                     .arg(empresa));
    Abrir_Tabela(cdsPG_Unidade, QStringLiteral("Geral"), QStringLiteral("dspPG_Unidade"),
                 QStringLiteral("Select *  From PG_Unidade  Where ID_Empresa = %1").arg(empresa));
    // Of these six warehouses, dblkpAlmoxarifadoChange refuses 1, 6 and 10 when the user picks
    // them, which leaves 3, 8 and 9 for manual choice. The refused ones stay in the list because
    // the type rules assign them.
    Abrir_Tabela(cdsPG_Almoxarifado, QStringLiteral("Geral"), QStringLiteral("dspPG_Almoxarifado"),
                 QStringLiteral("Select *  From PG_Almoxarifado  Where ID_Almoxarifado In (1, 6, 3, 8, 9, 10)"));

    // ---- Fields, in the table's order ----
    auto form = Formulario(cdsPR_OP_Proc_Item_Destino);
    // The destination's own fields; what else the table holds (production, tolerances) stays out of the grid.
    cdsPR_OP_Proc_Item_Destino.setOnlyDeclaredVisible(true);
    // The parent keys are required but hidden: the AfterInsert handler fills them from the members
    // received in FormShow, so the user never types them.
    const std::pair<const char *, const char *> chaves[] = {
        {"ID_Ordem_Producao", "O.P."}, {"ID_Ordem_Producao_Processo", "Processo"}, {"ID_Ordem_Producao_Proc_Item", "Plano de Corte"}};
    for (const auto &[chave, legenda] : chaves)
        form.field({chave, legenda, FieldType::Integer, 0, vx::Required | vx::Hidden});
    // Numbered by the AfterInsert handler, which is why its edit box below is disabled.
    vx::Field *numero = form.field({"ID_OP_Proc_Item_Destino", "Nr.", FieldType::Integer, 0, vx::Required});
    form.field({"ID_Empresa", "Empresa", FieldType::Integer, 0, vx::Required | vx::Hidden});
    vx::Field *tipo = form.field({"ID_Tipo_Destino", "Tipo de Destino", FieldType::Integer, 0, vx::Required});
    // Three decimals here match the rounding applied to the remaining quantity before it is
    // suggested in this field.
    vx::Field *quantidade = form.field({"Qtde_OP_Proc_Item_Destino", "Quantidade", FieldType::BCD, 18});
    quantidade->setPrecision(18, 3);
    quantidade->setDisplayFormat(QStringLiteral("####0.000"));
    vx::Field *pecas = form.field({"Qtde_Pecas_OP_ProcItem_Destino", "Peças/Rolos", FieldType::Integer});
    vx::Field *embalagem = form.field({"ID_Embalagem", "Embalagem", FieldType::Integer});
    // Required is just the starting state: Configurar_Tipo_Destino lifts it for destinations that
    // go to a next process and puts it back for the other types.
    vx::Field *peso = form.field({"Peso_Max_OP_Proc_Item_Destino", "Peso Máx. Fardo", FieldType::BCD, 18, vx::Required});
    peso->setPrecision(18, 3);
    peso->setDisplayFormat(QStringLiteral("####0.000"));
    vx::Field *estrados = form.field({"Qtde_Estrados_Necessarios", "Qtde. Estrados", FieldType::Integer});
    // Order and item start as optional and become required when the destination type is a sales
    // order, so the dataset itself refuses a post without them.
    vx::Field *pedido = form.field({"ID_Pedido_Venda", "Pedido de Venda", FieldType::Integer});
    vx::Field *item = form.field({"ID_Pedido_Venda_Item", "Item", FieldType::Integer});
    vx::Field *entrega = form.field({"Data_Entrega_Item_PV", "Data de Entrega", FieldType::Date});
    entrega->setDisplayFormat(QStringLiteral("dd/mm/yyyy"));
    vx::Field *proximo = form.field({"ID_Tipo_Processo", "Próximo Processo", FieldType::Integer});
    form.field({"Serie_Lote_Filho", "Série do Lote", FieldType::FixedString, 1, vx::Hidden});
    form.field({"ID_Lote_Filho", "Lote Gerado", FieldType::Integer, 0, vx::Hidden});
    const char *const rotulos[] = {"Espessura", "Largura", "Compr.", "Base", "Aba", "Abinha", "Diâmetro"};
    QList<vx::Field *> medidas;
    // The count 7 is written out in each loop over the measures; adding one means changing
    // kMedidas, the captions, the product query and these loops together.
    for (int i = 0; i < 7; ++i) {
        vx::Field *m = form.field({kMedidas[i], rotulos[i], FieldType::BCD, 18});
        m->setPrecision(18, 2);
        m->setDisplayFormat(QStringLiteral("####0.00"));
        medidas << m;
    }
    form.field({"Descricao_Destino", "Destino", FieldType::String, 100});
    vx::Field *almoxarifado = form.field({"ID_Almoxarifado_Filho", "Almoxarifado", FieldType::Integer});
    form.field({"ID_Terceiro_Filho", "Terceiro", FieldType::Integer, 0, vx::Hidden});
    // The three cancellation columns are not edited in this form. The server command fills them,
    // and a non-null ID_Resp_Cancelamento is what Destino_Cancelado looks for.
    form.field({"Motivo_Cancelamento", "Motivo do Cancelamento", FieldType::String, 100, vx::Hidden});
    form.field({"ID_Resp_Cancelamento", "Resp. Cancelamento", FieldType::Integer, 0, vx::Hidden});
    form.field({"Data_Cancelamento", "Data do Cancelamento", FieldType::DateTime, 0, vx::Hidden});

    // ---- Form page ----
    auto linha1 = form.row();
    // These read-only boxes are not bound to the dataset, so the code has to refill them when the
    // row or the keys change.
    edtPlano_de_Corte = Caixa_Somente_Leitura(linha1.layout(), QStringLiteral("Plano de Corte"), QStringLiteral("edtPlano_de_Corte"));
    edtDescr_Processo = Caixa_Somente_Leitura(linha1.layout(), QStringLiteral("Processo"), QStringLiteral("edtDescr_Processo"));
    linha1.edit(numero, QStringLiteral("dbedtID_OP_Proc_Item_Destino"))->setEnabled(false);
    lblCancelamento = linha1.layout().add<QLabel>(QStringLiteral("lblCancelamento"), new QLabel(QStringLiteral("Cancelado")));
    lblCancelamento->setStyleSheet(QStringLiteral("color: red; font-weight: bold"));
    linha1.stretch();

    auto linha2 = form.row();
    dblkpTipo_Destino = linha2.lookup(tipo, cdsPR_Tipo_Destino, QStringLiteral("ID_Tipo_Destino"), QStringLiteral("Descricao_Tipo_Destino"),
                                      QStringLiteral("dblkpTipo_Destino"));
    auto *rotuloPedido = linha2.layout().add<QLabel>(QStringLiteral("lblPedido"), new QLabel(QStringLiteral("Pedido / Item")));
    vx::DBEdit *dbedtPedido = linha2.edit(pedido, QStringLiteral("dbedtPedido_Venda"));
    vx::DBEdit *dbedtItem = linha2.edit(item, QStringLiteral("dbedtPedido_Venda_Item"));
    // Order, item and delivery date are read-only so that they come in through btnProcura_PVClick,
    // which checks the customer and the delivery status before writing them.
    dbedtPedido->setReadOnly(true);
    dbedtItem->setReadOnly(true);
    btnProcura_PV = linha2.layout().add<QToolButton>(QStringLiteral("btnProcura_PV"), nullptr, QStringLiteral("Procurar Pedido de Venda"));
    btnProcura_PV->setText(QStringLiteral("..."));
    vx::setHint(btnProcura_PV, QStringLiteral("Procurar Pedido de Venda"));
    vx::onClick(btnProcura_PV, [this] { btnProcura_PVClick(); });
    vx::DBEdit *dbedtEntrega = linha2.edit(entrega, QStringLiteral("dbedtData_Entrega"));
    dbedtEntrega->setReadOnly(true);
    edtCliente = Caixa_Somente_Leitura(linha2.layout(), QStringLiteral("Cliente"), QStringLiteral("edtCliente"));
    dblkpProximo_Processo = linha2.lookup(proximo, cdsPR_Tipo_Processo, QStringLiteral("ID_Tipo_Processo"),
                                          QStringLiteral("Descricao_Processo"), QStringLiteral("dblkpProximo_Processo"));
    linha2.stretch();
    // Each control shows and hides with its caption.
    const auto comRotulos = [this](QList<QWidget *> controles) {
        // Captions are found through QLabel::buddy, so the controls must already exist when this
        // runs. A label with no buddy has to be passed by hand, as rotuloPedido is; otherwise it
        // would stay visible when its controls are hidden.
        for (QLabel *rotulo : findChildren<QLabel *>())
            if (rotulo->buddy() && controles.contains(rotulo->buddy()))
                controles << rotulo;
        return controles;
    };
    // Configurar_Tipo_Destino hides both groups and then shows the one that suits the type, so a
    // new control for sales orders belongs in the first list.
    Controles_PV = comRotulos({rotuloPedido, dbedtPedido, dbedtItem, btnProcura_PV, dbedtEntrega, edtCliente});
    Controles_Proximo_Processo = comRotulos({dblkpProximo_Processo});

    auto linha3 = form.row();
    for (int i = 0; i < 7; ++i) {
        vx::DBEdit *e = linha3.edit(medidas[i], QStringLiteral("dbedt") + QString::fromLatin1(kMedidas[i]));
        // Typing any measure rebuilds the lot description at once, so the preview follows the
        // values before they are saved.
        e->onChange = [this] { Montar_Descricao_Lote_Filho(); };
        Medidas << e;
    }
    linha3.stretch();

    auto linha4 = form.row();
    RxDBCQuantidade = linha4.calc(quantidade, QStringLiteral("RxDBCQuantidade"));
    RxDBCQuantidade->setDisplayFormat(QStringLiteral("####0.000"));
    RxDBCQuantidade->setDotAsComma(true);
    // "TON" is only the initial text; Carregar_Dados_Produto_Filho replaces it here and beside the
    // weight with the unit of the child product.
    lblUnidade_Qtde = linha4.layout().add<QLabel>(QStringLiteral("lblUnidade_Qtde"), new QLabel(QStringLiteral("TON")));
    linha4.edit(pecas, QStringLiteral("dbedtQtde_Pecas"));
    dblkpPG_Embalagem = linha4.lookup(embalagem, cdsPG_Embalagem, QStringLiteral("ID_Embalagem"), QStringLiteral("Descricao_Embalagem"),
                                      QStringLiteral("dblkpPG_Embalagem"));
    linha4.edit(peso, QStringLiteral("dbedtPeso_Maximo"));
    lblUnidade_Peso = linha4.layout().add<QLabel>(QStringLiteral("lblUnidade_Peso"), new QLabel(QStringLiteral("TON")));
    linha4.edit(estrados, QStringLiteral("dbedtQtde_Estrados"))->setEnabled(false);
    linha4.stretch();

    auto linha5 = form.row();
    dblkpAlmoxarifado = linha5.lookup(almoxarifado, cdsPG_Almoxarifado, QStringLiteral("ID_Almoxarifado"),
                                      QStringLiteral("Nome_Almoxarifado"), QStringLiteral("dblkpAlmoxarifado"));
    edtLote = Caixa_Somente_Leitura(linha5.layout(), QStringLiteral("Lote Gerado"), QStringLiteral("edtLote"));
    edtDescr_Lote = Caixa_Somente_Leitura(linha5.layout(), QStringLiteral("Descrição do Lote"), QStringLiteral("edtDescr_Lote"));
    // The minimum width is forty capital M in the current font, so it grows with the font instead
    // of being a fixed number of pixels.
    edtDescr_Lote->setMinimumWidth(edtDescr_Lote->fontMetrics().horizontalAdvance(QString(40, QLatin1Char('M'))));
    linha5.stretch();

    // ---- Lengths of the current destination ----
    auto grupo = form.group(QStringLiteral("grpComprimentos"), QStringLiteral("Comprimentos"));
    // The five hidden columns tie each length to its destination and company. They are copied from
    // the current destination when a row is inserted, so none of them shows in the grid.
    static const vx::FieldRow kComprimentos[] = {{"ID_Ordem_Producao", "O.P.", FieldType::Integer, 0, 0, vx::Hidden},
                                                 {"ID_Ordem_Producao_Processo", "Processo", FieldType::Integer, 0, 0, vx::Hidden},
                                                 {"ID_Ordem_Producao_Proc_Item", "Plano", FieldType::Integer, 0, 0, vx::Hidden},
                                                 {"ID_OP_Proc_Item_Destino", "Destino", FieldType::Integer, 0, 0, vx::Hidden},
                                                 {"Ordem_Prod_Proc_Item_Compr", "Compr.", FieldType::BCD, 18, 2, vx::Required},
                                                 {"ID_Empresa", "Empresa", FieldType::Integer, 0, 0, vx::Hidden},
                                                 {"Qtde_Proc_Item_Compr", "Qtde", FieldType::BCD, 18, 3},
                                                 {"Codigo_Unidade", "Unid.", FieldType::FixedString, 3},
                                                 {"Codigo_Material_Cliente", "Cod. Mat. Cliente", FieldType::String, 30}};
    // The number of decimals chooses the mask: the quantity, declared with 3, shows three places,
    // and the length, declared with 2, shows two.
    vx::declareFieldRows(cdsPR_Ordem_Producao_Proc_Item_Destino_Compr, kComprimentos,
                         [](int casas) { return casas == 3 ? QStringLiteral("####0.000") : QStringLiteral("####0.00"); });
    dsPR_Ordem_Producao_Proc_Item_Destino_Compr.setDataSet(&cdsPR_Ordem_Producao_Proc_Item_Destino_Compr);
    // With automatic editing off, typing in the grid does not start an edit; the include and alter
    // buttons switch it on, and confirming or cancelling switches it off again.
    dsPR_Ordem_Producao_Proc_Item_Destino_Compr.setAutoEdit(false);
    auto barra = grupo.layout().toolBar(QStringLiteral("ToolBar1"));
    btnIncluir_Compr = barra.button(QStringLiteral("btnIncluir_Compr"), QStringLiteral("incluir_comprimento"), QStringLiteral("Incluir Comprimento"),
                                    [this] { btnIncluir_ComprClick(); });
    btnAlterar_Compr = barra.button(QStringLiteral("btnAlterar_Compr"), QStringLiteral("alterar_comprimento"), QStringLiteral("Alterar Comprimentos"),
                                    [this] { btnAlterar_ComprClick(); });
    btnExcluir_Compr = barra.button(QStringLiteral("btnExcluir_Compr"), QStringLiteral("excluir_comprimento"), QStringLiteral("Excluir Comprimento"),
                                    [this] { btnExcluir_ComprClick(); });
    btnConfirmar_Compr = barra.button(QStringLiteral("btnConfirmar_Compr"), QStringLiteral("confirmar_comprimento"),
                                      QStringLiteral("Confirmar Comprimentos"), [this] { btnConfirmar_ComprClick(); });
    btnCancelar_Compr = barra.button(QStringLiteral("btnCancelar_Compr"), QStringLiteral("cancelar_comprimento"),
                                     QStringLiteral("Cancelar Comprimentos"), [this] { btnCancelar_ComprClick(); });
    // The grid shares its data source with the buttons above, so setAutoEdit and setReadOnly
    // together decide whether it accepts typing.
    gridComprimentos = grupo.layout().add(QStringLiteral("gridComprimentos"), new vx::DBGrid(&dsPR_Ordem_Producao_Proc_Item_Destino_Compr),
                                          QStringLiteral("Comprimentos"));
    gridComprimentos->setColumns({
        {.fieldName = QStringLiteral("Ordem_Prod_Proc_Item_Compr"), .title = QStringLiteral("Compr.")},
        {.fieldName = QStringLiteral("Qtde_Proc_Item_Compr"), .title = QStringLiteral("Qtde")},
        {.fieldName = QStringLiteral("Codigo_Unidade"), .title = QStringLiteral("Unid.")},
        {.fieldName = QStringLiteral("Codigo_Material_Cliente"), .title = QStringLiteral("Cod. Mat. Cliente")},
    });
    cdsPR_Ordem_Producao_Proc_Item_Destino_Compr.afterInsert = [this](vx::ClientDataSet &) {
        cdsPR_Ordem_Producao_Proc_Item_Destino_ComprAfterInsert();
    };
    // Shows the message of a row the server rejected. Whether editing goes on is decided in
    // Aplicar_Comprimentos, from the error count returned by applyUpdates.
    cdsPR_Ordem_Producao_Proc_Item_Destino_Compr.onReconcileError = [](vx::ClientDataSet &, const vx::ReconcileError &e) {
        vx::information(e.message);
    };

    // Limited to editing because the type rules also write fields in that state; while browsing,
    // the scroll handler is what applies them.
    dblkpTipo_Destino->onChange = [this] {
        if (Editando())
            Configurar_Tipo_Destino();
    };
    // The focus test separates a choice by the user from a value written by
    // Configurar_Tipo_Destino. Without it, the automatic warehouses 1, 6 and 10 could be refused
    // and reset to 0 by the manual-choice check.
    dblkpAlmoxarifado->onChange = [this] {
        if (Editando() && dblkpAlmoxarifado->hasFocus())
            dblkpAlmoxarifadoChange();
    };
    // The handlers are attached before the table is opened. Opening may already cause a scroll,
    // which the handler ignores as long as Destino_ID_OP is not positive.
    cdsPR_OP_Proc_Item_Destino.afterScroll = [this](vx::ClientDataSet &) { cdsPR_OP_Proc_Item_DestinoAfterScroll(); };
    cdsPR_OP_Proc_Item_Destino.afterInsert = [this](vx::ClientDataSet &) { cdsPR_OP_Proc_Item_DestinoAfterInsert(); };
    cdsPR_OP_Proc_Item_Destino.beforePost = [this](vx::ClientDataSet &) { cdsPR_OP_Proc_Item_DestinoBeforePost(); };
    // Filtering by order 0 gives the dataset its structure without loading the destinations of a
    // real order; FormShow puts the real query in place once the keys are known.
    Abrir_Cadastro(QStringLiteral("SPR"), QStringLiteral("dspPR_Ordem_Producao_Proc_Item_Destino"),
                   QStringLiteral("Select *  From PR_Ordem_Producao_Proc_Item_Destino  Where ID_Ordem_Producao = 0"));

    // These two permissions are read once, so a change in the user's rights counts from the next
    // time the form is created. Permissions 170 and 82 are asked again at each use.
    Permissao_Alterar_OP_em_Pedido_Compras = frmMain->Verificar_Comportamento_Entidade(kAlterar_OP_em_Pedido_Compras, false);
    Permissao_Alterar_Condicao_Pagamento_e_Preco_OP_Beneficiador_Externo_Mesmo_Com_Recebimento_Parcial =
        frmMain->Verificar_Comportamento_Entidade(kAlterar_com_Recebimento_Parcial, false);
    // Starts in the browsing state: type, order search, next process, packaging and warehouse stay
    // locked until including or editing opens them.
    Controles_da_Edicao(false, false, false);
    dblkpAlmoxarifado->setEnabled(false);
    Botoes_Comprimentos(false);
}

// Callers use the pointer without testing it, so nome must be a column of the destination table.
// The method is const, yet the field it returns can be written to.
vx::Field *TfrmPR_Ordem_Producao_Proc_Item_Destino::Campo(const char *nome) const
{
    return cdsPR_OP_Proc_Item_Destino.fieldByName(QString::fromLatin1(nome));
}

// Null and 0 give the same result here. Where the difference matters, as in Destino_Cancelado or
// Botoes_Comprimentos, the code asks the field for isNull instead.
int TfrmPR_Ordem_Producao_Proc_Item_Destino::Inteiro(const char *nome) const
{
    const vx::Field *f = Campo(nome);
    return f->isNull() ? 0 : int(f->asInteger());
}

// Returns 0 when there is no row to act on. An empty dataset is still accepted while editing,
// because the first row being inserted already has fields to read. A positive number is therefore
// no proof that the row has been saved.
int TfrmPR_Ordem_Producao_Proc_Item_Destino::Destino_Atual() const
{
    const vx::ClientDataSet &ds = cdsPR_OP_Proc_Item_Destino;
    if (!ds.active() || (ds.isEmpty() && !Editando()))
        return 0;
    return Inteiro("ID_OP_Proc_Item_Destino");
}

// The row test comes first so that the field is not read when the dataset is closed or empty.
bool TfrmPR_Ordem_Producao_Proc_Item_Destino::Destino_Cancelado() const
{
    return Destino_Atual() > 0 && !Campo("ID_Resp_Cancelamento")->isNull();
}

// Shows the refusal message itself, so callers place it last in their conditions: with no row
// selected they leave silently instead of complaining about a permission.
bool TfrmPR_Ordem_Producao_Proc_Item_Destino::Permissao_170()
{
    if (frmMain->Verificar_Comportamento_Entidade(Destino_OP::kIncluir_Alterar_Excluir_OP, false))
        return true;
    vx::information(Destino_OP::kSemPermissao);
    return false;
}

// Either permission is enough for including, editing and cancelling under a purchase order.
// Deleting is stricter and tests permission 49 alone.
bool TfrmPR_Ordem_Producao_Proc_Item_Destino::Permissao_49_ou_168() const
{
    return Permissao_Alterar_OP_em_Pedido_Compras
           || Permissao_Alterar_Condicao_Pagamento_e_Preco_OP_Beneficiador_Externo_Mesmo_Com_Recebimento_Parcial;
}

// Asked of the server at each call rather than kept in a member, because the process may be closed
// elsewhere while this form is open. In the process and plan tables the key column is
// ID_Ordem_Producao_Proc; in the destination table it is ID_Ordem_Producao_Processo.
int TfrmPR_Ordem_Producao_Proc_Item_Destino::Status_Processo() const
{
    return Destino_OP::inteiroDestino(Select_Generico_Valor_SPR(
        QStringLiteral("Select IsNull(ID_Status_Processo, 0)  From PR_Ordem_Producao_Processo  Where ID_Ordem_Producao = %1"
                       "    and ID_Ordem_Producao_Proc = %2")
            .arg(vx::sqlNumber(Destino_ID_OP), vx::sqlNumber(Destino_ID_OP_Proc))));
}

// A positive number means the process has a purchase order and callers then go by permissions; 0
// means none, and including or editing depends on whether the process has receipts.
int TfrmPR_Ordem_Producao_Proc_Item_Destino::Pedido_Compra_Processo() const
{
    return Destino_OP::inteiroDestino(Select_Generico_Valor_SPR(
        QStringLiteral("Select IsNull(ID_Pedido_Compra, 0)  From PR_Ordem_Producao_Processo  Where ID_Ordem_Producao = %1"
                       "    and ID_Ordem_Producao_Proc = %2")
            .arg(vx::sqlNumber(Destino_ID_OP), vx::sqlNumber(Destino_ID_OP_Proc))));
}

// The plan counts as cancelled when someone is recorded as responsible for it, the same mark used
// for destinations; a null responsible is read as 0, that is, not cancelled.
bool TfrmPR_Ordem_Producao_Proc_Item_Destino::Plano_de_Corte_Cancelado() const
{
    return Destino_OP::inteiroDestino(Select_Generico_Valor_SPR(
               QStringLiteral("Select IsNull(ID_Resp_Cancelamento, 0)  From PR_Ordem_Producao_Proc_Item  Where ID_Ordem_Producao = %1"
                              "    and ID_Ordem_Producao_Proc = %2    and ID_Ordem_Producao_Proc_Item = %3")
                   .arg(vx::sqlNumber(Destino_ID_OP), vx::sqlNumber(Destino_ID_OP_Proc), vx::sqlNumber(Destino_ID_OP_Proc_Item))))
           > 0;
}

// ---- Activation ----

void TfrmPR_Ordem_Producao_Proc_Item_Destino::FormShow()
{
    TfrmPadraoCadastro::FormShow();
    // The properties must reach the members before the SQL below is composed, since the query text
    // is built from their values and does not follow later changes.
    vx::takeProperty(this, "Destino_ID_OP", Destino_ID_OP);
    vx::takeProperty(this, "Destino_ID_OP_Proc", Destino_ID_OP_Proc);
    vx::takeProperty(this, "Destino_ID_OP_Proc_Item", Destino_ID_OP_Proc_Item);
    vx::takeProperty(this, "Destino_ID_OP_Proc_Item_Destino_Selecionado", Destino_ID_OP_Proc_Item_Destino_Selecionado);
    vx::takeProperty(this, "Destino_ID_Tipo_Processo", Destino_ID_Tipo_Processo);
    vx::takeProperty(this, "ID_Produto_Filho", ID_Produto_Filho);
    vx::takeProperty(this, "Destino_Descr_Plano_de_Corte", Destino_Descr_Plano_de_Corte);
    // Must stay without an Order By, because Reabrir_Destinos appends one to the text.
    Sentenca_SQL_Padrao = QStringLiteral("Select *  From PR_Ordem_Producao_Proc_Item_Destino  Where ID_Ordem_Producao = %1"
                                         "    and ID_Ordem_Producao_Processo = %2    and ID_Ordem_Producao_Proc_Item = %3    and ID_Empresa = %4")
                              .arg(vx::sqlNumber(Destino_ID_OP), vx::sqlNumber(Destino_ID_OP_Proc), vx::sqlNumber(Destino_ID_OP_Proc_Item),
                                   vx::sqlNumber(frmMain->Empresa_Atual));
    Sentenca_SQL_Atual = Sentenca_SQL_Padrao;
    edtPlano_de_Corte->setText(Destino_Descr_Plano_de_Corte);
    edtDescr_Processo->setText(Select_Generico_Valor_SPR(QStringLiteral("Select Descricao_Resumida_Processo  From PR_Tipo_Processo"
                                                                        "  Where ID_Tipo_Processo = ")
                                                         + vx::sqlNumber(Destino_ID_Tipo_Processo))
                                   .trimmed());
    // Called with false because no record is being inserted: units, limits and the parent lot are
    // loaded, but no field is written. The type rules need the parent lot later, so it has to be
    // present before editing starts.
    Carregar_Dados_Produto_Filho(false);
    Reabrir_Destinos();
    // The destination chosen by the opener wins over the position restored by Reabrir_Destinos, so
    // it is located afterwards.
    if (Destino_ID_OP_Proc_Item_Destino_Selecionado > 0)
        cdsPR_OP_Proc_Item_Destino.locate(QStringLiteral("ID_OP_Proc_Item_Destino"), vx::Value(qint64(Destino_ID_OP_Proc_Item_Destino_Selecionado)));
    // Refreshes the display explicitly, so it is right even if locating the row did not move the
    // cursor.
    cdsPR_OP_Proc_Item_DestinoAfterScroll();
}

// Remembers the current number before reopening and returns to it afterwards, so the user keeps
// the place after a command. If the row is gone, as after a deletion, the refresh at the end
// brings the controls into line with whatever row is now current.
void TfrmPR_Ordem_Producao_Proc_Item_Destino::Reabrir_Destinos()
{
    const int destino = Destino_Atual();
    Reabrir_Tabela(cdsPR_OP_Proc_Item_Destino, Sentenca_SQL_Atual + QStringLiteral(" Order By ID_OP_Proc_Item_Destino"));
    if (destino > 0)
        cdsPR_OP_Proc_Item_Destino.locate(QStringLiteral("ID_OP_Proc_Item_Destino"), vx::Value(qint64(destino)));
    cdsPR_OP_Proc_Item_DestinoAfterScroll();
}

// ---- Scroll display ----

void TfrmPR_Ordem_Producao_Proc_Item_Destino::cdsPR_OP_Proc_Item_DestinoAfterScroll()
{
    using namespace Destino_OP;
    // The dataset is opened in the constructor, before the keys arrive; without this exit the
    // queries below would run with no order to look for.
    if (Destino_ID_OP <= 0)
        return;
    // Type rules come first because they set visibility and required fields from the row itself,
    // before anything is fetched from the server.
    Configurar_Tipo_Destino();
    const bool inserindo = cdsPR_OP_Proc_Item_Destino.state() == vx::DataSetState::Insert;
    const int destino = Destino_Atual();
    // One query brings the lot number, the customer name and the lot description, in that order.
    // The left joins keep the row even when the destination has no sales order or no lot yet; with
    // no destination the query is skipped.
    const Vetor_Dinamico_Padrao linha =
        destino > 0 ? Select_Generico_Linha_SPR(
                          QStringLiteral("Select %1, C.Nome_Fantasia, D.Descricao_Lote  From PR_Ordem_Producao_Proc_Item_Destino A"
                                         "  Left Join VD_Pedido B On B.ID_Pedido_Venda = A.ID_Pedido_Venda"
                                         "  Left Join PG_Terceiro C On C.ID_Terceiro = B.ID_Terceiro"
                                         "  Left Join CE_Lote D On D.ID_Empresa = A.ID_Empresa and D.Serie_Lote = A.Serie_Lote_Filho"
                                         " and D.ID_Lote = A.ID_Lote_Filho"
                                         "  Where A.ID_Ordem_Producao = %2    and A.ID_Ordem_Producao_Processo = %3"
                                         "    and A.ID_Ordem_Producao_Proc_Item = %4    and A.ID_OP_Proc_Item_Destino = %5    and A.ID_Empresa = %6")
                              .arg(Numero_de_Lote_Producao(QStringLiteral("A.Serie_Lote_Filho"), QStringLiteral("A.ID_Lote_Filho")),
                                   vx::sqlNumber(Destino_ID_OP), vx::sqlNumber(Destino_ID_OP_Proc), vx::sqlNumber(Destino_ID_OP_Proc_Item),
                                   vx::sqlNumber(destino), vx::sqlNumber(frmMain->Empresa_Atual)))
                    : Vetor_Dinamico_Padrao();
    if (!linha.isEmpty()) {
        edtCliente->setText(linha.value(1).trimmed());
        // The lot boxes are written from the query only when a lot has been generated; before that
        // the description may hold the text assembled from the product and the measures.
        if (Inteiro("ID_Lote_Filho") > 0) {
            edtLote->setText(linha.value(0).trimmed());
            edtDescr_Lote->setText(linha.value(2).trimmed());
        }
    } else if (!inserindo) {
        // A row being inserted is not on the server yet, so the query finds nothing. Clearing is
        // skipped in that case to keep the description that the AfterInsert handler has just
        // shown.
        edtCliente->clear();
        edtLote->clear();
        edtDescr_Lote->clear();
    }
    // The lengths belong to a single destination, so the dataset is closed and opened again with
    // the new key. With no destination the filter uses 0.
    cdsPR_Ordem_Producao_Proc_Item_Destino_Compr.close();
    Abrir_Tabela(cdsPR_Ordem_Producao_Proc_Item_Destino_Compr, QStringLiteral("SPR"), QStringLiteral("dspPR_Ordem_Producao_Proc_Item_Destino_Compr"),
                 QStringLiteral("Select *  From PR_Ordem_Producao_Proc_Item_Destino_Compr  Where ID_Ordem_Producao = %1"
                                "    and ID_Ordem_Producao_Processo = %2    and ID_Ordem_Producao_Proc_Item = %3"
                                "    and ID_OP_Proc_Item_Destino = %4  Order By Ordem_Prod_Proc_Item_Compr")
                     .arg(vx::sqlNumber(Destino_ID_OP), vx::sqlNumber(Destino_ID_OP_Proc), vx::sqlNumber(Destino_ID_OP_Proc_Item),
                          vx::sqlNumber(destino)));
    // A change of row leaves length editing, because the dataset that held the buffered changes
    // has just been replaced.
    Botoes_Comprimentos(false);
    const bool cancelado = Destino_Cancelado();
    // The local tests come first so that browsing an empty list, or being in the middle of an
    // edit, does not cost the server queries that follow. While the order is still open the button
    // stays hidden, as deletion is then the operation available.
    btnCancelar_Destino->setVisible(destino > 0 && !Editando() && Verificar_Destino_Cancelavel()
                                    && frmMain->Verificar_Comportamento_Entidade(kCancelar_Destino, false)
                                    && Retornar_Status_Ordem_Producao(Destino_ID_OP) != kOrdem_Em_Aberto && !cancelado);
    btnDados_Cancelamento->setEnabled(cancelado);
    lblCancelamento->setVisible(cancelado);
}

void TfrmPR_Ordem_Producao_Proc_Item_Destino::Botoes_Comprimentos(bool Editando_Comprimentos)
{
    // Lengths need a destination tied to a sales order, since a new one takes the customer's
    // material code from the order item. They are also blocked while the destination itself is
    // being edited, so the two edit cycles do not overlap.
    const bool comPedido = Destino_Atual() > 0 && !Campo("ID_Pedido_Venda")->isNull() && !Editando();
    btnIncluir_Compr->setEnabled(comPedido && !Editando_Comprimentos);
    btnAlterar_Compr->setEnabled(comPedido && !Editando_Comprimentos);
    btnExcluir_Compr->setEnabled(comPedido && !Editando_Comprimentos);
    btnConfirmar_Compr->setEnabled(Editando_Comprimentos);
    btnCancelar_Compr->setEnabled(Editando_Comprimentos);
    // The grid follows the same switch as the confirm and cancel buttons, so typing is possible
    // exactly when there is a button to keep or discard it.
    gridComprimentos->setReadOnly(!Editando_Comprimentos);
}

// ---- Type rules ----

void TfrmPR_Ordem_Producao_Proc_Item_Destino::Configurar_Tipo_Destino()
{
    using namespace Destino_OP;
    // This flag splits the method: while browsing it only adjusts visibility, required marks and
    // availability, and during editing it also writes fields. Without the split, merely scrolling
    // through the list would try to change the rows.
    const bool navegando = Navegando();
    const int tipo = Inteiro("ID_Tipo_Destino");
    // Everything tied to a type is hidden and made optional first and the branches then switch on
    // what they need, so nothing is left over from the type or row shown before.
    for (QWidget *w : Controles_PV + Controles_Proximo_Processo)
        w->setVisible(false);
    Campo("ID_Pedido_Venda")->setRequired(false);
    Campo("ID_Pedido_Venda_Item")->setRequired(false);
    Campo("ID_Tipo_Processo")->setRequired(false);
    Campo("Peso_Max_OP_Proc_Item_Destino")->setRequired(true);
    if (tipo == kDestino_Pedido_Venda) {
        for (QWidget *w : Controles_PV)
            w->setVisible(true);
        Campo("ID_Pedido_Venda")->setRequired(true);
        Campo("ID_Pedido_Venda_Item")->setRequired(true);
        if (!navegando) {
            // Goods for a sales order are assigned to warehouse 6 with no choice for the user.
            Campo("ID_Almoxarifado_Filho")->setAsInteger(kAlmoxarifado_Pedido_Venda);
            dblkpAlmoxarifado->setEnabled(false);
        }
    } else if (!navegando) {
        // The first match decides: a parent lot that is not the company's gives warehouse 10, a
        // child product of subgroup 2 gives 1, and the rest gives 3 with the combo opened. With an
        // own lot and subgroup 5, for example, the field receives 3 and the user may change it.
        // Serie_Lote_Pai and ID_Lote_Pai must have been loaded by Carregar_Dados_Produto_Filho.
        if (!Verificar_Lote_Pertence_Empresa(frmMain->Empresa_Atual, Serie_Lote_Pai, ID_Lote_Pai))
            Campo("ID_Almoxarifado_Filho")->setAsInteger(kAlmoxarifado_Terceiros);
        else if (Retornar_SubGrupo_Produto(ID_Produto_Filho) == 2)
            Campo("ID_Almoxarifado_Filho")->setAsInteger(kAlmoxarifado_SubGrupo_2);
        else {
            Campo("ID_Almoxarifado_Filho")->setAsInteger(kAlmoxarifado_Padrao);
            dblkpAlmoxarifado->setEnabled(true);
        }
    }
    // A separate test rather than another branch, because a next process first takes its warehouse
    // from the rules above. This then locks the combo that the last of them may have opened, drops
    // the weight requirement and demands the process.
    if (tipo == kDestino_Proximo_Processo) {
        for (QWidget *w : Controles_Proximo_Processo)
            w->setVisible(true);
        Campo("Peso_Max_OP_Proc_Item_Destino")->setRequired(false);
        Campo("ID_Tipo_Processo")->setRequired(true);
        dblkpAlmoxarifado->setEnabled(false);
    }
    // When the user switches away from a sales order, its number, item and delivery date are
    // dropped so they are not saved with another type. The date is cleared only here; the
    // BeforePost handler repeats the clearing for order and item alone.
    if (tipo != kDestino_Pedido_Venda && !navegando)
        for (const char *campo : {"ID_Pedido_Venda", "ID_Pedido_Venda_Item", "Data_Entrega_Item_PV"})
            Campo(campo)->clear();
    dblkpAlmoxarifado->update();
}

// Undoes a manual choice of a warehouse reserved for the automatic rules. The literal 1 is the
// same warehouse as kAlmoxarifado_SubGrupo_2. The field goes to 0, which is none of the refused
// values, so a repeated change event ends without another message.
void TfrmPR_Ordem_Producao_Proc_Item_Destino::dblkpAlmoxarifadoChange()
{
    const int almoxarifado = Inteiro("ID_Almoxarifado_Filho");
    if (almoxarifado == 1 || almoxarifado == Destino_OP::kAlmoxarifado_Pedido_Venda || almoxarifado == Destino_OP::kAlmoxarifado_Terceiros) {
        vx::information(QStringLiteral("Este Almoxarifado não pode ser selecionado, Verifique"));
        Campo("ID_Almoxarifado_Filho")->setAsInteger(0);
    }
}

// ---- Child product ----

void TfrmPR_Ordem_Producao_Proc_Item_Destino::Carregar_Dados_Produto_Filho(bool Preencher)
{
    using namespace Destino_OP;
    // Column positions matter: 1 to 7 follow kMedidas, and 13 and 14 are the quantity and pieces
    // of the plan not yet taken by other active destinations. With 10.000 planned, 4.000 in this
    // destination and 3.500 in another, column 13 gives 6.500, because %4 leaves the current
    // destination out and cancelled ones do not count.
    const Vetor_Dinamico_Padrao l = Select_Generico_Linha_SPR(
        QStringLiteral("Select A.Descricao_Produto, IsNull(A.Espessura, 0), IsNull(A.Largura, 0), IsNull(A.Comprimento, 0),"
                       " IsNull(A.Base, 0), IsNull(A.Aba, 0), IsNull(A.Abinha, 0), IsNull(A.Diametro, 0), A.Codigo_Unidade,"
                       " IsNull(A.Material_Decapado, 'N'), IsNull(B.ID_SubGrupo_Produto, 0), B.Descricao_Resu_Tipo_Produto,"
                       " C.Descricao_Qualidade_Material,"
                       " IsNull(D.Quantidade_Proc_Item, 0) - IsNull((Select Sum(X.Qtde_OP_Proc_Item_Destino)"
                       "  From PR_Ordem_Producao_Proc_Item_Destino X  Where X.ID_Ordem_Producao = D.ID_Ordem_Producao"
                       "    and X.ID_Ordem_Producao_Processo = D.ID_Ordem_Producao_Proc    and X.ID_Ordem_Producao_Proc_Item = D.ID_Ordem_Producao_Proc_Item"
                       "    and X.ID_OP_Proc_Item_Destino <> %4    and X.ID_Resp_Cancelamento Is Null), 0),"
                       " IsNull(D.Qtde_Pecas_Proc_Item, 0) - IsNull((Select Sum(X.Qtde_Pecas_OP_ProcItem_Destino)"
                       "  From PR_Ordem_Producao_Proc_Item_Destino X  Where X.ID_Ordem_Producao = D.ID_Ordem_Producao"
                       "    and X.ID_Ordem_Producao_Processo = D.ID_Ordem_Producao_Proc    and X.ID_Ordem_Producao_Proc_Item = D.ID_Ordem_Producao_Proc_Item"
                       "    and X.ID_OP_Proc_Item_Destino <> %4    and X.ID_Resp_Cancelamento Is Null), 0),"
                       " E.Serie_Lote_Pai, IsNull(E.ID_Lote_Pai, 0), IsNull(E.ID_Terceiro_Processo, 0), IsNull(A.ID_Qualidade_Material, 0),"
                       " IsNull(B.Descr_Editavel_CadProduto, 'N')"
                       "  From CE_Produto A"
                       "  Inner Join CE_Tipo_Produto B On B.ID_Tipo_Produto = A.ID_Tipo_Produto"
                       "  Left Join CQ_Qualidade_Material C On C.ID_Qualidade_Material = A.ID_Qualidade_Material"
                       "  Inner Join PR_Ordem_Producao_Proc_Item D On D.ID_Produto_Filho = A.ID_Produto"
                       "  Inner Join PR_Ordem_Producao_Processo E On E.ID_Ordem_Producao = D.ID_Ordem_Producao"
                       " and E.ID_Ordem_Producao_Proc = D.ID_Ordem_Producao_Proc"
                       "  Where A.ID_Produto = %5    and D.ID_Ordem_Producao = %1    and D.ID_Ordem_Producao_Proc = %2"
                       "    and D.ID_Ordem_Producao_Proc_Item = %3")
            .arg(vx::sqlNumber(Destino_ID_OP), vx::sqlNumber(Destino_ID_OP_Proc), vx::sqlNumber(Destino_ID_OP_Proc_Item),
                 vx::sqlNumber(Destino_Atual()), vx::sqlNumber(ID_Produto_Filho)));
    // The product, its type, the plan and the process must all match for a row to come back;
    // otherwise the members keep what an earlier call loaded.
    if (l.isEmpty())
        return;
    Codigo_Unidade_Produto_Filho = l.value(8).trimmed();
    Material_Decapado_Produto_Filho = l.value(9).trimmed();
    ID_SubGrupo_Produto_Filho = inteiroDestino(l.value(10));
    Descricao_Resu_Tipo_Produto_Filho = l.value(11).trimmed();
    Descricao_Qualidade_Produto_Filho = l.value(12).trimmed();
    // Ties go to the even digit: 2.0005 becomes 2.000 and 2.0015 becomes 2.002. The result has the
    // same three decimals as the quantity field.
    Qtde_Maxima_Permitida = vx::strToDecimalDef(l.value(13).trimmed()).round(3, vx::Rounding::HalfEven);
    Qtde_Pecas_Maxima_Permitida = inteiroDestino(l.value(14));
    Serie_Lote_Pai = l.value(15).trimmed();
    ID_Lote_Pai = inteiroDestino(l.value(16));
    ID_Terceiro_do_Processo = inteiroDestino(l.value(17));
    ID_Qualidade_Produto_Filho = inteiroDestino(l.value(18));
    lblUnidade_Qtde->setText(Codigo_Unidade_Produto_Filho);
    lblUnidade_Peso->setText(Codigo_Unidade_Produto_Filho);
    // True only for a new record, which takes the product's measures and the remaining quantity as
    // its starting values. Editing passes false so that what was saved is not overwritten.
    if (Preencher) {
        for (int i = 0; i < 7; ++i)
            Campo(kMedidas[i])->setAsDecimal(vx::strToDecimalDef(l.value(1 + i).trimmed()));
        // The suggestion is the whole remainder: a destination that takes what is left needs no
        // typing, and a smaller one means lowering the value.
        Campo("Qtde_OP_Proc_Item_Destino")->setAsDecimal(Qtde_Maxima_Permitida);
        Campo("Qtde_Pecas_OP_ProcItem_Destino")->setAsInteger(Qtde_Pecas_Maxima_Permitida);
        edtLote->clear();
        edtDescr_Lote->setText(l.value(0).trimmed());
    }
    // A type marked 'S' has its measures locked. This step only disables them; btnCancelarClick is
    // what enables them again.
    if (l.value(19).trimmed() == QLatin1String("S"))
        Habilitar_Medidas(false);
}

// Keeps the measures registered for the product, apart from those typed in the destination, as
// they stand when including or editing begins. A missing row gives blank texts and therefore
// zeros, so nothing remains from an earlier product.
void TfrmPR_Ordem_Producao_Proc_Item_Destino::Carregar_Medidas_Produto_Filho()
{
    const Vetor_Dinamico_Padrao l = Select_Generico_Linha_SPR(
        QStringLiteral("Select IsNull(Espessura, 0), IsNull(Largura, 0), IsNull(Comprimento, 0)  From CE_Produto  Where ID_Produto = ")
        + vx::sqlNumber(ID_Produto_Filho));
    Espessura_Atual = vx::strToDecimalDef(l.value(0).trimmed());
    Largura_Atual = vx::strToDecimalDef(l.value(1).trimmed());
    Comprimento_Atual = vx::strToDecimalDef(l.value(2).trimmed());
}

// Acts on the edit boxes and not on the fields, so code such as Carregar_Dados_Produto_Filho can
// still write the measures while the user cannot.
void TfrmPR_Ordem_Producao_Proc_Item_Destino::Habilitar_Medidas(bool Habilitar)
{
    for (vx::DBEdit *e : Medidas)
        e->setEnabled(Habilitar);
}

// Composes the description shown for the lot from the product data kept in members and the
// measures in the current record, so Carregar_Dados_Produto_Filho must have run before. The text
// goes to a display box and is not stored in a field here.
void TfrmPR_Ordem_Producao_Proc_Item_Destino::Montar_Descricao_Lote_Filho()
{
    using namespace Destino_OP;
    // The suffix starts with the space that separates it from the product description. With
    // coating AB, protective abbreviation C and complement D it ends up as " AB C D"; a part that
    // is missing adds nothing.
    QString sufixo = QStringLiteral(" ");
    // Coating, protective and complement belong to a generated lot, so they are looked up only
    // when the destination has one.
    if (Inteiro("ID_Lote_Filho") > 0) {
        const Vetor_Dinamico_Padrao l = Select_Generico_Linha_SPR(
            QStringLiteral("Select Descr_Compl_Lote, Cod_Tipo_Revestimento, IsNull(ID_Tipo_Protetivo, 0)  From CE_Lote"
                           "  Where ID_Empresa = %1    and Serie_Lote = %2    and ID_Lote = %3")
                .arg(vx::sqlNumber(frmMain->Empresa_Atual), vx::sqlText(Campo("Serie_Lote_Filho")->asString()),
                     vx::sqlNumber(Inteiro("ID_Lote_Filho"))));
        if (!l.value(1).trimmed().isEmpty())
            sufixo += l.value(1).trimmed() + QLatin1Char(' ');
        if (const int protetivo = inteiroDestino(l.value(2)); protetivo > 0)
            sufixo += Retornar_Sigla_Tipo_Protetivo(protetivo) + QLatin1Char(' ');
        sufixo += l.value(0).trimmed();
    }
    // An empty measure enters the description as zero, so a field cleared by the user does not
    // interrupt the composition.
    const auto medida = [this](int i) {
        const vx::Field *f = Campo(kMedidas[i]);
        return f->isNull() ? vx::Decimal() : f->asDecimal();
    };
    edtDescr_Lote->setText(Montar_Descricao_Produto(ID_SubGrupo_Produto_Filho, Descricao_Qualidade_Produto_Filho,
                                                    Descricao_Resu_Tipo_Produto_Filho, medida(0), medida(1), medida(2), medida(3),
                                                    medida(4), medida(5), medida(6), Material_Decapado_Produto_Filho, true)
                           + sufixo);
}

// ---- Include, edit, cancel ----

void TfrmPR_Ordem_Producao_Proc_Item_Destino::Controles_da_Edicao(bool Tipo, bool Proximo, bool Embalagem)
{
    // Type and order search share one switch because both decide who receives the material;
    // wherever the type is frozen, the order must not be exchanged either.
    dblkpTipo_Destino->setEnabled(Tipo);
    btnProcura_PV->setEnabled(Tipo);
    dblkpProximo_Processo->setEnabled(Proximo);
    dblkpPG_Embalagem->setEnabled(Embalagem);
}

// The checks run before the base form opens the insertion, so a refusal leaves the dataset
// untouched. Permission comes first, then the process, the plan and finally the purchasing
// situation.
void TfrmPR_Ordem_Producao_Proc_Item_Destino::btnIncluirClick()
{
    if (!Permissao_170())
        return;
    if (Destino_OP::processoEncerrado(Status_Processo())) {
        vx::information(QStringLiteral("Inclusão não Permitida! Processo já Concluído ou Cancelado!"));
        return;
    }
    if (Plano_de_Corte_Cancelado()) {
        vx::information(QStringLiteral("Inclusão não Permitida! Plano de Corte Cancelado"));
        return;
    }
    // Two routes: without a purchase order any receipt of the process blocks the inclusion, and
    // with one the material is at an outside processor, so permission 49 or 168 is needed instead.
    if (Pedido_Compra_Processo() <= 0) {
        if (Verificar_Recebimento_Processo_OP(Destino_ID_OP, Destino_ID_OP_Proc)) {
            vx::information(QStringLiteral("Inclusão não permitida! Processo vinculado a Recebimento!!!"));
            return;
        }
    } else if (!Permissao_49_ou_168()) {
        vx::information(QStringLiteral("Inclusão não permitida! Material em beneficiador externo!"));
        return;
    }
    // Must come before the insertion starts, because the type rules that run with it may lock the
    // combo again. Enabling it afterwards would undo that lock.
    dblkpAlmoxarifado->setEnabled(true);
    // A new destination has no earlier quantity or lot, so the values left by a previous edit are
    // cleared before the insertion.
    Qtde_Antes_da_Edicao = vx::Decimal();
    Serie_Lote_Criado.clear();
    ID_Lote_Criado = 0;
    TfrmPadraoCadastro::btnIncluirClick();
    // The base form may decline to start; the controls then stay locked, as there is no record for
    // them to change.
    if (!Editando())
        return;
    Carregar_Medidas_Produto_Filho();
    Controles_da_Edicao(true, true, true);
    // Focus comes after enabling, since a disabled widget does not take keyboard focus.
    dblkpTipo_Destino->setFocus();
}

// Gives the new row its identity. The number has to be assigned before
// Carregar_Dados_Produto_Filho runs, because that query uses Destino_Atual to leave the current
// destination out of the balance.
void TfrmPR_Ordem_Producao_Proc_Item_Destino::cdsPR_OP_Proc_Item_DestinoAfterInsert()
{
    Campo("ID_Empresa")->setAsInteger(frmMain->Empresa_Atual);
    Campo("ID_Ordem_Producao")->setAsInteger(Destino_ID_OP);
    Campo("ID_Ordem_Producao_Processo")->setAsInteger(Destino_ID_OP_Proc);
    Campo("ID_Ordem_Producao_Proc_Item")->setAsInteger(Destino_ID_OP_Proc_Item);
    // Numbering restarts for each plan item and goes on from the highest number, without filling
    // gaps: 1, 2 and 4 lead to 5, and an empty list leads to 1. Cancelled destinations count too,
    // so their numbers are not reused.
    const int maior = Destino_OP::inteiroDestino(Select_Generico_Valor_SPR(
        QStringLiteral("Select IsNull(Max(ID_OP_Proc_Item_Destino), 0)  From PR_Ordem_Producao_Proc_Item_Destino"
                       "  Where ID_Ordem_Producao = %1    and ID_Ordem_Producao_Processo = %2    and ID_Ordem_Producao_Proc_Item = %3")
            .arg(vx::sqlNumber(Destino_ID_OP), vx::sqlNumber(Destino_ID_OP_Proc), vx::sqlNumber(Destino_ID_OP_Proc_Item))));
    Campo("ID_OP_Proc_Item_Destino")->setAsInteger(maior + 1);
    Campo("ID_Terceiro_Filho")->setAsInteger(Retornar_Terceiro_Empresa_Atual());
    // True fills the measures and suggests what is left of the plan in quantity and pieces.
    Carregar_Dados_Produto_Filho(true);
}

void TfrmPR_Ordem_Producao_Proc_Item_Destino::btnAlterarClick()
{
    // With no row this leaves before the permission test, which would otherwise show its message.
    if (Destino_Atual() == 0 || !Permissao_170())
        return;
    Carregar_Medidas_Produto_Filho();
    const vx::Field *salva = Campo("Qtde_OP_Proc_Item_Destino");
    // Read before the edit starts, while the field still holds the saved quantity; null becomes
    // zero.
    Qtde_Antes_da_Edicao = salva->isNull() ? vx::Decimal() : salva->asDecimal();
    if (Destino_OP::processoEncerrado(Status_Processo())) {
        vx::information(QStringLiteral("Alteração não permitida! Processo já Concluído ou Cancelado!"));
        return;
    }
    if (Plano_de_Corte_Cancelado()) {
        vx::information(QStringLiteral("Alteração não Permitida! Plano de Corte Cancelado"));
        return;
    }
    if (Destino_Cancelado()) {
        vx::information(QStringLiteral("Impossível Realizar esta Operação! Item Cancelado!"));
        return;
    }
    // The same two routes as for including: receipts decide when there is no purchase order,
    // permissions when there is one.
    if (Pedido_Compra_Processo() <= 0) {
        if (Verificar_Recebimento_Processo_OP(Destino_ID_OP, Destino_ID_OP_Proc)) {
            vx::information(QStringLiteral("Alteração não permitida! Processo vinculado a Recebimento!!!"));
            return;
        }
    } else if (!Permissao_49_ou_168()) {
        vx::information(QStringLiteral("Alteração não permitida! Material em beneficiador externo!"));
        return;
    } else if (Retornar_Quantidade_Recebida_Destino() > 0) {
        // Part of it already came back from the processor: only quantity, pieces and packaging.
        TfrmPadraoCadastro::btnAlterarClick();
        if (!Editando())
            return;
        // Loading with false renews the limits and units without touching the saved values. The
        // measures are locked afterwards whatever the product type allows, because material of
        // this shape has already been received.
        Carregar_Dados_Produto_Filho(false);
        Habilitar_Medidas(false);
        // Only the packaging combo is opened; type, order and next process stay as they were when
        // the material was received.
        Controles_da_Edicao(false, false, true);
        // Leaving here keeps the general path below from opening the remaining controls.
        return;
    }
    TfrmPadraoCadastro::btnAlterarClick();
    if (!Editando())
        return;
    // The balance leaves out the destination being edited, so its own quantity counts as available
    // to it.
    Carregar_Dados_Produto_Filho(false);
    Controles_da_Edicao(true, true, true);
}

void TfrmPR_Ordem_Producao_Proc_Item_Destino::btnCancelarClick()
{
    // The base form has to end the edit first: the refresh at the end consults the editing state
    // to choose buttons and rules.
    TfrmPadraoCadastro::btnCancelarClick();
    Controles_da_Edicao(false, false, false);
    // Undoes the lock placed for partly received material or for product types with locked
    // measures.
    Habilitar_Medidas(true);
    dblkpAlmoxarifado->setEnabled(false);
    cdsPR_OP_Proc_Item_DestinoAfterScroll();
}

// Last adjustment before a post: keeps only the references that belong to the type and writes the
// summary text. Both are derived from the controls as they stand, so the boxes and combos must be
// up to date with the record.
void TfrmPR_Ordem_Producao_Proc_Item_Destino::cdsPR_OP_Proc_Item_DestinoBeforePost()
{
    using namespace Destino_OP;
    switch (Inteiro("ID_Tipo_Destino")) {
    case kDestino_Pedido_Venda: {
        Campo("ID_Tipo_Processo")->clear();
        const vx::Field *entrega = Campo("Data_Entrega_Item_PV");
        // Order 1234, item 5 gives the customer name followed by "(PV: 001234/05 - ", the delivery
        // date and a closing bracket. The padding is a minimum, so a longer order number is not
        // cut. The name comes from the display box that btnProcura_PVClick fills, not from a
        // query.
        Campo("Descricao_Destino")
            ->setAsString(edtCliente->text().trimmed() + QStringLiteral(" (PV: ")
                          + QStringLiteral("%1").arg(Inteiro("ID_Pedido_Venda"), 6, 10, QLatin1Char('0')) + QLatin1Char('/')
                          + QStringLiteral("%1").arg(Inteiro("ID_Pedido_Venda_Item"), 2, 10, QLatin1Char('0')) + QStringLiteral(" - ")
                          + (entrega->isNull() ? QString() : vx::dateToStr(entrega->asDateTime().date())) + QLatin1Char(')'));
        break;
    }
    case kDestino_Proximo_Processo:
        // Order and item are cleared here as well as in the type rules, so the saved row cannot
        // carry both a next process and a sales order.
        Campo("ID_Pedido_Venda")->clear();
        Campo("ID_Pedido_Venda_Item")->clear();
        Campo("Descricao_Destino")->setAsString(dblkpProximo_Processo->displayValue().trimmed());
        break;
    default:
        // For the remaining types neither a process nor an order applies, and the name of the type
        // itself serves as the description.
        Campo("ID_Tipo_Processo")->clear();
        Campo("ID_Pedido_Venda")->clear();
        Campo("ID_Pedido_Venda_Item")->clear();
        Campo("Descricao_Destino")->setAsString(dblkpTipo_Destino->displayValue().trimmed());
        break;
    }
}

// ---- Delete and cancel ----

void TfrmPR_Ordem_Producao_Proc_Item_Destino::btnExcluirClick()
{
    using namespace Destino_OP;
    const int destino = Destino_Atual();
    if (destino == 0 || Editando() || !Permissao_170())
        return;
    // The texts have accents and arrive as plain char literals, hence the conversion from UTF-8.
    // The lambda returns nothing, which lets each check refuse and leave in one statement.
    const auto recusar = [](const char *texto) { vx::information(QString::fromUtf8(texto)); };
    if (processoEncerrado(Status_Processo()))
        return recusar("Exclusão não permitida! Processo já concluído ou cancelado!");
    // Deletion is for orders still open; from then on a destination can only be cancelled, which
    // keeps its row and the reason.
    if (Retornar_Status_Ordem_Producao(Destino_ID_OP) != kOrdem_Em_Aberto)
        return recusar("Exclusão não permitida! Ordem de Produção já foi Finalizada!");
    if (Destino_Cancelado())
        return recusar("Impossível realizar esta operação! Item cancelado!");
    if (Plano_de_Corte_Cancelado())
        return recusar("Exclusão não Permitida! Plano de Corte Cancelado");
    // The lengths are not removed together with the destination; the user must delete them first,
    // so they do not disappear unnoticed.
    if (!cdsPR_Ordem_Producao_Proc_Item_Destino_Compr.isEmpty())
        return recusar("Existem Comprimentos Vinculados ao Destino de O.P.! Favor efetuar a exclusão dos mesmos antes de efetuar a "
                       "exclusão do Destino!");
    // Read before the command because it serves twice: for the permission here and for the
    // purchase order update at the end. Permission 168 is not enough for deleting.
    const int pedido = Pedido_Compra_Processo();
    if (pedido > 0 && !Permissao_Alterar_OP_em_Pedido_Compras)
        return recusar("Exclusão não permitida! Material em beneficiador externo!");
    // Receipts block a deletion with or without a purchase order, unlike including and editing,
    // where they are tested only when there is none.
    if (Verificar_Recebimento_Processo_OP(Destino_ID_OP, Destino_ID_OP_Proc))
        return recusar("Exclusão não permitida! Processo vinculado a Recebimento!!!");
    if (!vx::confirm(QStringLiteral("Deseja Excluir este Registro?")))
        return;
    // The command carries the whole four-part key, with the destination number taken at the start,
    // so it does not depend on where the cursor is later.
    QDomDocument comando;
    Criar_Raiz_XML(comando, QStringLiteral("excluir_op_proc_item_destino"));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_ordem_producao"), QString::number(Destino_ID_OP));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_ordem_producao_processo"), QString::number(Destino_ID_OP_Proc));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_ordem_producao_proc_item"), QString::number(Destino_ID_OP_Proc_Item));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_op_proc_item_destino"), QString::number(destino));
    // The waiting notice is taken down before the answer is examined, so it does not remain over
    // the refusal message.
    Mostrar_Mensagem_Aguarde();
    const Resposta_Comando resposta = Executar_Comando(Enviar_Comando_SPR, comando);
    Esconder_Mensagem_Aguarde();
    // The server's refusal is said, never passed over as a deletion.
    if (const QString recusa = Texto_da_Recusa(resposta, QStringLiteral("mensagem_rejeicao")); !recusa.isEmpty())
        vx::information(recusa);
    // Reopened even after a refusal, so the list shows what the server really holds.
    Reabrir_Destinos();
    if (pedido > 0)
        Alterar_Pedido_Compra_de_Beneficiamento(pedido, Destino_ID_OP, Destino_ID_OP_Proc);
}

// True when the destination exists, has neither a responsible nor a date of cancellation, and has
// no receipt standing in its way. Production receipts and purchase receipts are looked at
// separately, and those with status 3 are ignored in both.
bool TfrmPR_Ordem_Producao_Proc_Item_Destino::Verificar_Destino_Cancelavel()
{
    const QString chave = QStringLiteral("%1, %2, %3, %4")
                              .arg(vx::sqlNumber(Destino_ID_OP), vx::sqlNumber(Destino_ID_OP_Proc), vx::sqlNumber(Destino_ID_OP_Proc_Item),
                                   vx::sqlNumber(Destino_Atual()));
    const QStringList k = chave.split(QStringLiteral(", "));
    // The same numbered placeholders recur in the subqueries, so the outer row and both kinds of
    // receipt are tied to one key.
    return Destino_OP::inteiroDestino(Select_Generico_Valor_SPR(
               QStringLiteral("Select Count(*)  From PR_Ordem_Producao_Proc_Item_Destino A  Where A.ID_Ordem_Producao = %1"
                              "    and A.ID_Ordem_Producao_Processo = %2    and A.ID_Ordem_Producao_Proc_Item = %3"
                              "    and A.ID_OP_Proc_Item_Destino = %4    and A.ID_Resp_Cancelamento Is Null    and A.Data_Cancelamento Is Null"
                              "    and Not Exists (Select 1 From PR_Ordem_Producao_Receb_Item I, PR_Ordem_Producao_Receb R"
                              "  Where R.ID_Ordem_Producao_Receb = I.ID_Ordem_Producao_Receb    and R.ID_Ordem_Producao = %1"
                              "    and R.ID_Ordem_Producao_Proc = %2    and I.ID_Ordem_Producao_Proc_Item = %3"
                              "    and I.ID_OP_Proc_Item_Destino = %4    and R.ID_Status_OP_Receb <> 3)"
                              "    and Not Exists (Select 1 From CO_Pedido_Item P, CO_Recebimento_Item I, CO_Recebimento R"
                              "  Where P.ID_Ordem_Producao = %1    and P.ID_OrdProd_Processo = %2    and P.ID_OrdProd_Proc_Item = %3"
                              "    and P.ID_OP_Proc_Item_Destino = %4    and I.ID_Pedido_Compra = P.ID_Pedido_Compra"
                              "    and I.ID_Pedido_Compra_Item = P.ID_Pedido_Compra_Item    and R.ID_Recebimento = I.ID_Recebimento"
                              "    and R.ID_Status_Recebimento <> 3)")
                   .arg(k.value(0), k.value(1), k.value(2), k.value(3))))
           != 0;
}

// Broader than Verificar_Destino_Cancelavel: it looks at the whole process and counts receipts of
// any status linked to the purchase orders of its plan items, not just those of the current
// destination.
bool TfrmPR_Ordem_Producao_Proc_Item_Destino::Verificar_Pedido_Compra_em_Recebimento()
{
    return Destino_OP::inteiroDestino(Select_Generico_Valor_SPR(
               QStringLiteral("Select Count(*)  From PR_Ordem_Producao_Proc_Item A, CO_Pedido B, CO_Recebimento_Item C"
                              "  Where A.ID_Ordem_Producao = %1    and A.ID_Ordem_Producao_Proc = %2"
                              "    and B.ID_Pedido_Compra = A.ID_Pedido_Compra    and C.ID_Pedido_Compra = B.ID_Pedido_Compra")
                   .arg(vx::sqlNumber(Destino_ID_OP), vx::sqlNumber(Destino_ID_OP_Proc))))
           > 0;
}

// Adds up what purchase receipts in status 1, 2 or 4 brought in for this destination, and gives
// zero when there are none. A positive result makes btnAlterarClick open the restricted edit.
vx::Decimal TfrmPR_Ordem_Producao_Proc_Item_Destino::Retornar_Quantidade_Recebida_Destino()
{
    return vx::strToDecimalDef(
        Select_Generico_Valor_SPR(
            QStringLiteral("Select IsNull(Sum(B.Quantidade_Recebida), 0)  From CO_Pedido_Item A, CO_Recebimento_Item B, CO_Recebimento C"
                           "  Where A.ID_Ordem_Producao = %1    and A.ID_OrdProd_Processo = %2    and A.ID_OrdProd_Proc_Item = %3"
                           "    and A.ID_OP_Proc_Item_Destino = %4    and B.ID_Pedido_Compra = A.ID_Pedido_Compra"
                           "    and B.ID_Pedido_Compra_Item = A.ID_Pedido_Compra_Item    and C.ID_Recebimento = B.ID_Recebimento"
                           "    and C.ID_Status_Recebimento In (1, 2, 4)")
                .arg(vx::sqlNumber(Destino_ID_OP), vx::sqlNumber(Destino_ID_OP_Proc), vx::sqlNumber(Destino_ID_OP_Proc_Item),
                     vx::sqlNumber(Destino_Atual())))
            .trimmed());
}

void TfrmPR_Ordem_Producao_Proc_Item_Destino::btnCancelar_DestinoClick()
{
    // The current number is kept from the start, and an edit in progress blocks the operation
    // because the list is reopened at the end.
    const int destino = Destino_Atual();
    if (destino == 0 || Editando())
        return;
    // Checked again although the button's visibility already depended on it: a receipt may have
    // been registered since the row was displayed.
    if (!Verificar_Destino_Cancelavel()) {
        vx::information(QStringLiteral("Recebimentos deste item ou status do mesmo podem estar impedindo esta operação!"));
        return;
    }
    const int pedido = Pedido_Compra_Processo();
    // Receipts stop the cancellation unless the process has its own purchase order and the user
    // holds permission 49 or 168. With no purchase order on the process, those permissions do not
    // help.
    if (Verificar_Pedido_Compra_em_Recebimento() && !(pedido > 0 && Permissao_49_ou_168())) {
        vx::information(QStringLiteral("Cancelamento não permitido, Pedido de Compra Vinculado a O.P. está em Recebimento"));
        return;
    }
    if (!cdsPR_Ordem_Producao_Proc_Item_Destino_Compr.isEmpty()) {
        vx::information(QStringLiteral("Exclusão não permitida, Existem Comprimentos Vinculados ao Destino de O.P."));
        return;
    }
    if (!vx::confirm(QStringLiteral("Este item será cancelado.\rConfirma a Operação?")))
        return;
    const std::optional<QString> motivo = vx::inputBox(QStringLiteral("Cancelamento de Destino de OP"), QStringLiteral("Informe o motivo :"));
    // Dismissing the box gives no value and ends the operation without a message; confirming it
    // blank is answered with a warning, as the reason is mandatory.
    if (!motivo)
        return;
    if (motivo->trimmed().isEmpty()) {
        vx::information(QStringLiteral("Deve ser informado o motivo do cancelamento!"));
        return;
    }
    QDomDocument comando;
    Criar_Raiz_XML(comando, QStringLiteral("cancelar_ordem_de_producao"));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_ordem_producao"), QString::number(Destino_ID_OP));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_ordem_producao_processo"), QString::number(Destino_ID_OP_Proc));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_ordem_producao_proc_item"), QString::number(Destino_ID_OP_Proc_Item));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_op_proc_item_destino"), QString::number(destino));
    // The person recorded as responsible is the entity currently logged in; the time of
    // cancellation is not sent from here.
    Adicionar_Elemento_XML(comando, QStringLiteral("id_resp_cancelamento"), QString::number(frmMain->Entidade_Atual));
    Adicionar_Elemento_XML(comando, QStringLiteral("motivo_cancelamento"), motivo->trimmed());
    // An empty text means the server accepted the command; anything else is its reason for
    // refusing, shown before the list is reopened.
    const QString recusa = Texto_da_Recusa(Executar_Comando(Enviar_Comando_SPR, comando), QStringLiteral("mensagem_rejeicao"));
    if (!recusa.isEmpty())
        vx::information(recusa);
    Reabrir_Destinos();
    // The linked purchase order is revised after the command, using the number read before it.
    if (pedido > 0)
        Alterar_Pedido_Compra_de_Beneficiamento(pedido, Destino_ID_OP, Destino_ID_OP_Proc);
}

void TfrmPR_Ordem_Producao_Proc_Item_Destino::btnDados_CancelamentoClick()
{
    const int destino = Destino_Atual();
    if (destino == 0)
        return;
    // Identifies the destination in the form 10/2/1/3, that is order, process, item and
    // destination. The dataset goes along as well, so its cursor must be on the row to be
    // explained.
    Mostrar_Dados_Cancelamento(this,
                               QStringLiteral("OP/Processo/Item/Destino: %1/%2/%3/%4")
                                   .arg(Destino_ID_OP)
                                   .arg(Destino_ID_OP_Proc)
                                   .arg(Destino_ID_OP_Proc_Item)
                                   .arg(destino),
                               cdsPR_OP_Proc_Item_Destino);
}

// ---- Sales-order search ----

void TfrmPR_Ordem_Producao_Proc_Item_Destino::btnProcura_PVClick()
{
    // The choice is written into the current record, so the search makes no sense while browsing.
    if (!Editando())
        return;
    // The search window is set up before use: its status filter is fixed at 9 and locked, and it
    // is told to give back both order and item.
    const TEntrega_Pedido_Venda escolhida = Procurar_Entrega_Pedido_Venda(this, [](QWidget &w) {
        w.setProperty("dblkpID_Status_Pedido.KeyValue", Destino_OP::kStatus_Pedido_Venda_Oferecido);
        w.setProperty("dblkpID_Status_Pedido.Enabled", false);
        w.setProperty("Retornar_Pedido_de_Venda_e_Item", true);
    });
    const qint64 pedido = escolhida.ID_Pedido_Venda, item = escolhida.ID_Pedido_Venda_Item;
    const QDateTime entrega = escolhida.Data_Entrega_Item_PV;
    // Order 0 means nothing was chosen. A customer blocked for production ends the operation at
    // the same point, with the record still unchanged.
    if (pedido == 0 || Verificar_Cliente_Bloqueado_Producao(Retornar_Cliente_Pedido_Venda(int(pedido))))
        return;
    // The date in the one form every server reads alike, whatever its day-month setting.
    const int status = Destino_OP::inteiroDestino(Select_Generico_Valor_SVD(
        QStringLiteral("Select IsNull(ID_Status_PV_Item_Entrega, 0)  From VD_Pedido_Item_Entrega  Where ID_Pedido_Venda = %1"
                       "    and ID_Pedido_Venda_Item = %2    and Data_Entrega_Item_PV = %3")
            .arg(vx::sqlNumber(pedido), vx::sqlNumber(item), vx::sqlDate(entrega.date()))));
    // Statuses 2 and 3 are refused as settled or cancelled deliveries. A delivery that is not
    // found, or has no status, reads as 0 and is accepted.
    if (status == 2 || status == 3) {
        vx::information(QStringLiteral("A Data de Entrega selecionada esta em status Liquidado ou Cancelado, Verifique!"));
        return;
    }
    // Writing starts only after the checks have passed, so a refused choice leaves the earlier
    // order in place.
    Campo("ID_Pedido_Venda")->setAsInteger(pedido);
    Campo("ID_Pedido_Venda_Item")->setAsInteger(item);
    // An invalid date is stored as null rather than as a date, and the description composed at
    // posting then leaves its place empty.
    if (entrega.isValid())
        Campo("Data_Entrega_Item_PV")->setAsDateTime(entrega);
    else
        Campo("Data_Entrega_Item_PV")->clear();
    Sugerir_Quantidade_Restante();
    RxDBCQuantidade->setFocus();
    // Reads the order and item back from the record, so it must follow the two assignments above.
    Carregar_Embalagem_Item_PV();
    edtCliente->setText(Select_Generico_Valor_SPR(QStringLiteral("Select B.Nome_Fantasia  From VD_Pedido A, PG_Terceiro B"
                                                                 "  Where A.ID_Pedido_Venda = %1    and B.ID_Terceiro = A.ID_Terceiro")
                                                      .arg(vx::sqlNumber(pedido)))
                            .trimmed());
    // Applies the type rules again now that the order is filled in, which also sets the warehouse
    // and the required marks.
    Configurar_Tipo_Destino();
    // Opens the chosen item last, with its observations asked for, once the record is complete, so
    // the user can read them against the data just filled in.
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmVD_Pedido_Venda_Item"), this, [&](QWidget &w) {
        w.setProperty("ID_Pedido_Venda", pedido);
        w.setProperty("ID_Pedido_Venda_Item", item);
        w.setProperty("Pagina_Padrao", QStringLiteral("tbsFormulario"));
        w.setProperty("Exibir_Observacao_PV", true);
    });
}

// Suggests the planned quantity minus that of the destinations already saved and not cancelled for
// this company. A row being inserted is not among them yet: with 10.000 planned and 3.500 saved,
// 6.500 is suggested. An empty answer leaves the quantity as it was.
void TfrmPR_Ordem_Producao_Proc_Item_Destino::Sugerir_Quantidade_Restante()
{
    const QString livre = Select_Generico_Valor_SPR(
        QStringLiteral("Select IsNull(A.Quantidade_Proc_Item, 0) - IsNull((Select Sum(B.Qtde_OP_Proc_Item_Destino)"
                       "  From PR_Ordem_Producao_Proc_Item_Destino B  Where B.ID_Ordem_Producao = A.ID_Ordem_Producao"
                       "    and B.ID_Ordem_Producao_Processo = A.ID_Ordem_Producao_Proc    and B.ID_Ordem_Producao_Proc_Item = A.ID_Ordem_Producao_Proc_Item"
                       "    and B.ID_Empresa = %4    and B.ID_Resp_Cancelamento Is Null), 0)"
                       "  From PR_Ordem_Producao_Proc_Item A  Where A.ID_Ordem_Producao = %1    and A.ID_Ordem_Producao_Proc = %2"
                       "    and A.ID_Ordem_Producao_Proc_Item = %3")
            .arg(vx::sqlNumber(Destino_ID_OP), vx::sqlNumber(Destino_ID_OP_Proc), vx::sqlNumber(Destino_ID_OP_Proc_Item),
                 vx::sqlNumber(frmMain->Empresa_Atual)))
                              .trimmed();
    if (!livre.isEmpty())
        Campo("Qtde_OP_Proc_Item_Destino")->setAsDecimal(vx::strToDecimalDef(livre).round(3, vx::Rounding::HalfEven));
}

// Brings the packaging and the maximum pallet weight of the order item, replacing what was in the
// record even when the item has none. As the weight is required for a sales order, a cleared one
// must then be typed by the user.
void TfrmPR_Ordem_Producao_Proc_Item_Destino::Carregar_Embalagem_Item_PV()
{
    const Vetor_Dinamico_Padrao l = Select_Generico_Linha_SVD(
        QStringLiteral("Select ID_Embalagem, Peso_Maximo_Palete_PV  From VD_Pedido_Item  Where ID_Pedido_Venda = %1"
                       "    and ID_Pedido_Venda_Item = %2")
            .arg(vx::sqlNumber(Inteiro("ID_Pedido_Venda")), vx::sqlNumber(Inteiro("ID_Pedido_Venda_Item"))));
    vx::Field *embalagem = Campo("ID_Embalagem");
    vx::Field *peso = Campo("Peso_Max_OP_Proc_Item_Destino");
    // Blank is tested before converting, because the conversion would turn it into 0 and store a
    // packaging that was never chosen.
    if (l.isEmpty() || l.value(0).trimmed().isEmpty())
        embalagem->clear();
    else
        embalagem->setAsInteger(Destino_OP::inteiroDestino(l.value(0)));
    if (l.isEmpty() || l.value(1).trimmed().isEmpty())
        peso->clear();
    else
        peso->setAsDecimal(vx::strToDecimalDef(l.value(1).trimmed()));
}

// ---- Stock materials ----

void TfrmPR_Ordem_Producao_Proc_Item_Destino::btnMateriais_em_EstoqueClick()
{
    // The product type, group and pickling mark come from the child product's registration, while
    // the measures further down come from the current destination.
    const Vetor_Dinamico_Padrao l = Select_Generico_Linha_SPR(
        QStringLiteral("Select A.ID_Tipo_Produto, IsNull(B.ID_Grupo_Produto, 0), A.Material_Decapado  From CE_Produto A, CE_Tipo_Produto B"
                       "  Where A.ID_Produto = %1    and B.ID_Tipo_Produto = A.ID_Tipo_Produto")
            .arg(vx::sqlNumber(ID_Produto_Filho)));
    if (l.isEmpty())
        return;
    // Runs parallel to kMedidas: the loop sends the value of measure i under the name in the same
    // position.
    const char *const sugeridos[] = {"Espessura_Sugerido", "Largura_Sugerido", "Comprimento_Sugerido", "Base_Sugerido",
                                     "Aba_Sugerido", "Abinha_Sugerido", "Diametro_Sugerido"};
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmSaldos_em_Estoque"), this, [&](QWidget &w) {
        w.setProperty("ID_Tipo_Produto_Sugerido", Destino_OP::inteiroDestino(l.value(0)));
        w.setProperty("ID_Grupo_Produto_Sugerido", Destino_OP::inteiroDestino(l.value(1)));
        for (int i = 0; i < 7; ++i) {
            const vx::Field *f = Campo(Destino_OP::kMedidas[i]);
            // Only positive measures are suggested, so a dimension the product does not have,
            // stored as 0 or null, is not sent as a search value.
            if (!f->isNull() && f->asDecimal() > 0)
                w.setProperty(sugeridos[i], f->asDecimal().toDouble());
        }
        w.setProperty("Decapado_Sugerido", l.value(2).trimmed());
        w.setProperty("Retorno_de_Lote", false);
        w.setProperty("Consulta_Sem_Filtro_de_Produto", true);
    });
}

// ---- Lengths ----

void TfrmPR_Ordem_Producao_Proc_Item_Destino::cdsPR_Ordem_Producao_Proc_Item_Destino_ComprAfterInsert()
{
    vx::ClientDataSet &c = cdsPR_Ordem_Producao_Proc_Item_Destino_Compr;
    // The columns have the same names in both tables, so one loop copies the keys from the current
    // destination. Renaming one on either side breaks the link.
    for (const char *chave : {"ID_Ordem_Producao", "ID_Ordem_Producao_Processo", "ID_Ordem_Producao_Proc_Item", "ID_OP_Proc_Item_Destino",
                              "ID_Empresa"})
        c.fieldByName(QString::fromLatin1(chave))->setAsInteger(Inteiro(chave));
    // The customer's own code for the material is taken from the sales order item as a starting
    // value and can still be changed in the grid.
    c.fieldByName(QStringLiteral("Codigo_Material_Cliente"))
        ->setAsString(Select_Generico_Valor_SVD(QStringLiteral("Select Codigo_Material_no_Cliente  From VD_Pedido_Item"
                                                               "  Where ID_Pedido_Venda = %1    and ID_Pedido_Venda_Item = %2")
                                                    .arg(vx::sqlNumber(Inteiro("ID_Pedido_Venda")),
                                                         vx::sqlNumber(Inteiro("ID_Pedido_Venda_Item"))))
                          .trimmed());
}

void TfrmPR_Ordem_Producao_Proc_Item_Destino::btnIncluir_ComprClick()
{
    // Automatic editing is switched on before the row is added so the user can type straight away;
    // appending fires the handler that fills the keys.
    dsPR_Ordem_Producao_Proc_Item_Destino_Compr.setAutoEdit(true);
    cdsPR_Ordem_Producao_Proc_Item_Destino_Compr.last();
    cdsPR_Ordem_Producao_Proc_Item_Destino_Compr.append();
    Botoes_Comprimentos(true);
}

void TfrmPR_Ordem_Producao_Proc_Item_Destino::btnAlterar_ComprClick()
{
    // Opens the existing rows for typing without starting an edit itself; the data source does
    // that when the user changes a cell.
    dsPR_Ordem_Producao_Proc_Item_Destino_Compr.setAutoEdit(true);
    Botoes_Comprimentos(true);
    gridComprimentos->setFocus();
}

// Shared by confirming and deleting. The row being typed is posted first, because only posted
// changes are part of what applyUpdates sends.
void TfrmPR_Ordem_Producao_Proc_Item_Destino::Aplicar_Comprimentos()
{
    vx::ClientDataSet &c = cdsPR_Ordem_Producao_Proc_Item_Destino_Compr;
    if (c.isEditing())
        c.post();
    // No error is tolerated, and any rejected row brings the method here. It leaves without
    // closing the editing state, so the changes stay buffered and can be corrected or discarded.
    if (c.applyUpdates(0) > 0) {
        vx::information(QStringLiteral("Impossível efetuar alterações!"));
        return;
    }
    dsPR_Ordem_Producao_Proc_Item_Destino_Compr.setAutoEdit(false);
    Botoes_Comprimentos(false);
}

void TfrmPR_Ordem_Producao_Proc_Item_Destino::btnConfirmar_ComprClick() { Aplicar_Comprimentos(); }

void TfrmPR_Ordem_Producao_Proc_Item_Destino::btnExcluir_ComprClick()
{
    // Nothing to delete and nothing to send when the destination has no lengths.
    if (cdsPR_Ordem_Producao_Proc_Item_Destino_Compr.isEmpty())
        return;
    // The deletion is sent to the server at once and does not wait for the confirm button, which
    // is off in this state.
    cdsPR_Ordem_Producao_Proc_Item_Destino_Compr.deleteRecord();
    Aplicar_Comprimentos();
}

void TfrmPR_Ordem_Producao_Proc_Item_Destino::btnCancelar_ComprClick()
{
    vx::ClientDataSet &c = cdsPR_Ordem_Producao_Proc_Item_Destino_Compr;
    // Discarding takes two steps: the row still being typed is abandoned first, then the changes
    // already posted to the buffer are reverted. Nothing reaches the server.
    if (c.isEditing())
        c.cancel();
    c.cancelUpdates();
    dsPR_Ordem_Producao_Proc_Item_Destino_Compr.setAutoEdit(false);
    Botoes_Comprimentos(false);
}

// Registers the form under its class name so that other windows can open it by text, as this one
// does with the sales order item and stock windows. Callers must use exactly this name.
void registerWindows_UfrmPR_Ordem_Producao_Proc_Item_Destino()
{
    vx::registerWindow<TfrmPR_Ordem_Producao_Proc_Item_Destino>(QStringLiteral("TfrmPR_Ordem_Producao_Proc_Item_Destino"));
}
