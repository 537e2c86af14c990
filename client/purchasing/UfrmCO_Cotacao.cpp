/*
 * Registers purchase quotations and takes them from entry through approval to the purchase orders,
 * with a price comparison map per item and supplier. The quotation list is the master: when it
 * scrolls, Mostrar_Cotacao_Atual reloads items, suppliers and orders and then sets the buttons,
 * unless Reabrindo_ is on. Workflow buttons send a text command to the server and normally reopen
 * the list through Aplicar_Selecao_Padrao, which returns to the same quotation. Where a command
 * can move the quotation out of the base selection, Manter_na_Lista has to run before that
 * reopening. The map is computed from the loaded items and suppliers, and its prices stay in
 * members that the cell painting reads.
 */
#include "client/purchasing/UfrmCO_Cotacao.h"

#include "client/purchasing/Solicitacao_Cotacao.h"
#include "client/shell/Agora_em_Segundos.h"
#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Consultas.h"
#include "client/shell/EMail.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/XML_Comandos.h"

#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"
#include "platform/system/Clock.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/StringGrid.h"
#include "platform/widgets/WindowRegistry.h"
#include "platform/widgets/PublicFields.h"
#include "platform/widgets/WindowFit.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

namespace {

// Handed to Procurar_Responsavel when the user picks another approver.
constexpr int kCQ_Grupo_Aprovadores = 3;
// The grids, the map and the legends under them take their colours from these constants, so a
// change here keeps the legends matching the cells.
const QColor kCQ_Cor_Aprovado(0, 255, 255); // aqua
const QColor kCQ_Cor_Reprovado(Qt::red);
const QColor kCQ_Cor_Menor_Preco(Qt::blue);
// The map leaves out items in this status, whereas the finalising, approving and assigning methods
// ask for status 1. A further item status would thus appear in the map but be refused by those
// methods.
constexpr int kCQ_Item_Cancelado = 2;
// The competition map: five columns of the item, then one per supplier.
constexpr int kCQ_Mapa_Colunas_Item = 5;
// Row 0 holds the supplier names and row 1 the column captions, so the first item is written in
// row 2.
constexpr int kCQ_Mapa_Linhas_Titulo = 2;

// A command written as literal text, as the server expects it; the reply with its refusal.
Resposta_Comando cqEnviar(const QString &Texto)
{
    return Executar_Comando(Enviar_Comando_SCO, Texto);
}

QString cqElemento(const char *Nome, qint64 Valor)
{
    return Elemento_Comando(Nome, Valor);
}

QLabel *cqLegenda(vx::FormBuilder &linha, const QString &nome, const QString &texto, const QColor &cor,
                  const QColor &letra = Qt::black)
{
    auto *l = linha.add<QLabel>(nome, nullptr, texto);
    l->setText(texto);
    l->setMargin(2);
    // Without this a label does not paint its palette's Window colour, and the legend would show
    // only its text.
    l->setAutoFillBackground(true);
    QPalette p = l->palette();
    p.setColor(QPalette::Window, cor);
    p.setColor(QPalette::WindowText, letra);
    l->setPalette(p);
    return l;
}

// "#####,##0.00" of a price or total.
QString cqValor_Mapa(const vx::Decimal &valor)
{
    return vx::formatFloat(QStringLiteral("#####,##0.00"), valor);
}

} // namespace

TfrmCO_Cotacao::TfrmCO_Cotacao(QWidget *owner) : TfrmPadraoCadastro(owner)
{
    setObjectName(QStringLiteral("frmCO_Cotacao"));
    setWindowTitle(QStringLiteral("Cadastro de Cotação"));
    using FT = vx::FieldType;
    auto form = Formulario(cdsCO_Cotacao);
    auto *id = form.field({"ID_Cotacao", "Cotação", FT::AutoInc, 0, vx::ReadOnly});
    form.field({"ID_Empresa", "Empresa", FT::Integer, 0, vx::Hidden});
    auto *inclusao = form.field({"Data_Inclusao_Cotacao", "Data Inclusão", FT::DateTime});
    inclusao->setDisplayFormat(QStringLiteral("dd/mm/yyyy hh:nn:ss"));
    form.field({"ID_Resp_Inclusao", "Responsável Inclusão", FT::Integer, 0, vx::Hidden});
    auto *geral = form.field({"Descricao_Geral_Cotacao", "Descrição Geral", FT::String, 50, vx::Required});
    auto *status = form.field({"ID_Status_Cotacao", "Status Cotação", FT::Integer});
    auto *aprovacao = form.field({"Data_Aprovacao_Cotacao", "Data Aprovação", FT::DateTime, 0, vx::ReadOnly});
    aprovacao->setDisplayFormat(QStringLiteral("dd/mm/yyyy hh:nn:ss"));
    form.field({"ID_Resp_Aprovacao_Cotacao", "Responsável Aprovação", FT::Integer, 0, vx::Hidden});

    // Loaded once here; it gives the status combo its descriptions.
    Abrir_Tabela(cdsStatus_Cotacao, QStringLiteral("SCO"), QStringLiteral("dspCO_Status_Cotacao"),
                 QStringLiteral("Select * From CO_Status_Cotacao"));
    // Only bound at this point. Carregar_Responsavel supplies the statement each time it looks a
    // person up.
    cdsResponsaveis.bind(frmMain->Conexao(), QStringLiteral("Geral"), QStringLiteral("dspCA_Entidade"));

    auto l1 = form.row();
    auto *dbedID = l1.edit(id, QStringLiteral("edtID_Cotacao"));
    dbedID->setEnabled(false);
    l1.edit(inclusao, QStringLiteral("dbedtData_Inclusao_Cotacao"))->setEnabled(false);
    edtResp_Inclusao = l1.layout().field<QLineEdit>(QStringLiteral("Responsável Inclusão"), QStringLiteral("edtResp_Inclusao"));
    edtResp_Inclusao->setEnabled(false);
    edtResp_Inclusao->setMinimumWidth(220);
    RxDBLKPStatus_Cotacao = l1.lookup(status, cdsStatus_Cotacao, QStringLiteral("ID_Status_Cotacao"),
                                      QStringLiteral("Descricao_Status_Cotacao"), QStringLiteral("RxDBLKPStatus_Cotacao"));
    RxDBLKPStatus_Cotacao->setEnabled(false);
    l1.stretch();
    auto l2 = form.row();
    l2.edit(geral, QStringLiteral("dbedtDescricao_Geral"))->setMinimumWidth(380);
    l2.stretch();

    // The items (the approved-supplier count drives the row colour).
    vx::declareFields(cdsCotacao_Item, {{"ID_Cotacao", "Cotação", FT::Integer, 0, vx::Hidden},
                                        {"ID_Cotacao_Item", "Item", FT::Integer},
                                        {"ID_Empresa", "Empresa", FT::Integer, 0, vx::Hidden},
                                        {"ID_Produto", "Produto", FT::Integer, 0, vx::Hidden},
                                        {"ID_Status_Cotacao_Item", "Status", FT::Integer, 0, vx::Hidden},
                                        {"Descricao_Item", "Descrição Item", FT::String, 80},
                                        {"Quantidade_Cotacao_Item", "Quantidade", FT::BCD, 18},
                                        {"Codigo_Unidade", "Unidade", FT::String, 3},
                                        {"Data_Inclusao_Cotacao_Item", "Data Inclusão", FT::DateTime},
                                        {"Descricao_Status_Cotacao_Item", "Status", FT::String, 50},
                                        {"Qtde_Fornecedor_Aprovado", "Aprovados", FT::Integer, 0, vx::Hidden}});
    // Quantities keep three decimals in the field and on display; the map shows them with the same
    // three and multiplies them by the unit price.
    vx::Field *quantidade = cdsCotacao_Item.fieldByName(QStringLiteral("Quantidade_Cotacao_Item"));
    quantidade->setPrecision(18, 3);
    quantidade->setDisplayFormat(QStringLiteral("#0.000"));
    cdsCotacao_Item.fieldByName(QStringLiteral("Data_Inclusao_Cotacao_Item"))->setDisplayFormat(QStringLiteral("dd/mm/yyyy"));
    cdsCotacao_Item.bind(frmMain->Conexao(), QStringLiteral("SCO"), QStringLiteral("dspCO_Cotacao_Item"));
    dsCotacao_Item.setDataSet(&cdsCotacao_Item);
    vx::declareFields(cdsFornecedores, {{"Razao_Social", "Razão Social", FT::String, 60},
                                        {"Nome_Fantasia", "Nome Fantasia", FT::String},
                                        {"ID_Terceiro", "Fornecedor", FT::Integer, 0, vx::Hidden}});
    cdsFornecedores.bind(frmMain->Conexao(), QStringLiteral("SCO"), QStringLiteral("dspCO_Cotacao_Item_Terceiro"));
    dsFornecedores.setDataSet(&cdsFornecedores);

    auto l3 = form.row();
    gridItens = l3.layout().add<vx::DBGrid>(QStringLiteral("gridItens"), new vx::DBGrid(&dsCotacao_Item), QStringLiteral("Itens"));
    gridItens->setReadOnly(true);
    gridItens->setMinimumHeight(150);
    gridItens->setColumns({{.fieldName = QStringLiteral("ID_Cotacao_Item"), .width = 40, .alignment = Qt::AlignCenter},
                           {.fieldName = QStringLiteral("Descricao_Item"), .width = 260, .alignment = Qt::AlignLeft},
                           {.fieldName = QStringLiteral("Quantidade_Cotacao_Item"), .width = 80, .alignment = Qt::AlignRight},
                           {.fieldName = QStringLiteral("Codigo_Unidade"), .width = 50, .alignment = Qt::AlignCenter},
                           {.fieldName = QStringLiteral("Data_Inclusao_Cotacao_Item"), .width = 85, .alignment = Qt::AlignCenter},
                           {.fieldName = QStringLiteral("Descricao_Status_Cotacao_Item"), .width = 80, .alignment = Qt::AlignLeft}});
    gridItens->onDoubleClick = [this] { gridItensDblClick(); };
    // Colouring applies while the quotation is in status 2, 3 or 4. The status comes from the
    // current quotation, but the approval count must come from the row being painted, because
    // painting does not move the dataset's cursor.
    gridItens->onCellStyle = [this](const vx::DBGridCell &cell, vx::DBGridCellStyle &estilo) {
        const int situacao = Campo("ID_Status_Cotacao");
        if (situacao < 2 || situacao > 4)
            return;
        // A member rewritten for each painted cell, so it reflects the last cell painted and not
        // the selected item. When the status is outside 2 to 4 the handler has already returned
        // and the earlier value remains.
        Cotacao_Item_Aprovada = gridItens->valueAt(cell.row, QStringLiteral("Qtde_Fornecedor_Aprovado")).toInt() > 0;
        if (Cotacao_Item_Aprovada) {
            estilo.background = kCQ_Cor_Aprovado;
            estilo.foreground = Qt::black;
        }
    };
    gridFornecedores = l3.layout().add<vx::DBGrid>(QStringLiteral("gridFornecedores"), new vx::DBGrid(&dsFornecedores),
                                                   QStringLiteral("Fornecedores"));
    gridFornecedores->setReadOnly(true);
    gridFornecedores->setColumns({{.fieldName = QStringLiteral("Nome_Fantasia"), .width = 140},
                                  {.fieldName = QStringLiteral("Razao_Social"), .width = 200}});
    // Creates an action owned by the grid, and thus deleted with it. The ActionsContextMenu policy
    // makes Qt build the right-click menu from the actions added to the widget, so no menu object
    // is needed. The handler is passed as a member pointer and runs inside vx::guarded.
    const auto menu = [this](vx::DBGrid *grid, const char *nome, const QString &texto, void (TfrmCO_Cotacao::*acao)()) {
        auto *a = new QAction(texto, grid);
        a->setObjectName(QString::fromLatin1(nome));
        QObject::connect(a, &QAction::triggered, this, [this, acao] { vx::guarded([this, acao] { (this->*acao)(); }); });
        grid->addAction(a);
        grid->setContextMenuPolicy(Qt::ActionsContextMenu);
        return a;
    };
    menuInserir_Item_Requisicao = menu(gridItens, "menuInserir_Item_Requisicao", QStringLiteral("Inserir Item Pendente em Requisicão"),
                                       &TfrmCO_Cotacao::menuInserir_Item_RequisicaoClick);
    menuEnviar_Solicitacoes = menu(gridFornecedores, "menuEnviar_Solicitacoes", QStringLiteral("Enviar/Imprimir -  Solicitações para Cotação"),
                                   &TfrmCO_Cotacao::menuEnviar_SolicitacoesClick);

    auto l4 = form.row();
    vx::FormBuilder &botoes = l4.layout();
    btnNovo_Fornecedor = botoes.button(QStringLiteral("btnNovo_Fornecedor"), QStringLiteral("Novo Fornecedor"), [this] { btnNovo_FornecedorClick(); });
    btnEditar_Cotacao = botoes.button(QStringLiteral("btnEditar_Cotacao"), QStringLiteral("Editar Cotação"), [this] { btnEditar_CotacaoClick(); });
    btnExcluir_Fornecedor =
        botoes.button(QStringLiteral("btnExcluir_Fornecedor"), QStringLiteral("Excluir Fornecedor"), [this] { btnExcluir_FornecedorClick(); });
    btnAtribuir_Requisicao = botoes.button(QStringLiteral("btnAtribuir_Requisicao"), QStringLiteral("<<< Atribuir / Visualizar Requisições >>>"),
                                           [this] { btnAtribuir_RequisicaoClick(); });
    btnAprovar_Cotacao_Item = botoes.button(QStringLiteral("btnAprovar_Cotacao_Item"), QStringLiteral("<<< Aprova Cotação Por Item >>>"),
                                            [this] { btnAprovar_Cotacao_ItemClick(); });
    btnAprovar_Cotacao_Item->setEnabled(false);
    btnFinalizar = botoes.button(QStringLiteral("btnFinalizar"), QStringLiteral("Finalizar Cotação"), [this] { btnFinalizarClick(); });
    // Hidden from the start; Habilitar_Botoes shows it once the quotation meets the conditions for
    // finalising.
    btnFinalizar->setVisible(false);
    l4.stretch();

    auto l5 = form.row();
    auto grupo = l5.group(QStringLiteral("gbAprovacao"), QStringLiteral("Aprovação"));
    // The cast is unchecked: it holds only while group() uses a QGroupBox as the container of its
    // layout.
    gbAprovacao = static_cast<QGroupBox *>(grupo.layout().container());
    auto linhaAprovacao = grupo.row();
    vx::FormBuilder &linha = linhaAprovacao.layout();
    edtResp_Aprovacao = linha.field<QLineEdit>(QStringLiteral("Responsável Aprovação"), QStringLiteral("edtResp_Aprovacao"));
    edtResp_Aprovacao->setEnabled(false);
    edtResp_Aprovacao->setMinimumWidth(220);
    btnProcura_Outro_Responsavel = linha.add<QToolButton>(QStringLiteral("btnProcura_Outro_Responsavel"), nullptr,
                                                          QStringLiteral("Escolher outro Responsável pela Aprovação"));
    btnProcura_Outro_Responsavel->setText(QStringLiteral("..."));
    btnProcura_Outro_Responsavel->setEnabled(false);
    vx::onClick(btnProcura_Outro_Responsavel, [this] { btnProcura_Outro_ResponsavelClick(); });
    linhaAprovacao.edit(aprovacao, QStringLiteral("dbedtData_Aprovacao_Cotacao"))->setEnabled(false);
    btnAprova_Cotacao = linha.button(QStringLiteral("btnAprova_Cotacao"), QStringLiteral("Aprovar"), [this] { btnAprova_CotacaoClick(); });
    btnReprova_Cotacao = linha.button(QStringLiteral("btnReprova_Cotacao"), QStringLiteral("Reprovar"), [this] { btnReprova_CotacaoClick(); });
    btnRenegociar = linha.button(QStringLiteral("btnRenegociar"), QStringLiteral("Renegociar"), [this] { btnRenegociarClick(); });
    for (QPushButton *b : {btnAprova_Cotacao, btnReprova_Cotacao, btnRenegociar})
        b->setEnabled(false);

    // The orders generated from the quotation.
    auto pedidos = l5.group(QStringLiteral("gbPedido_Compra"), QStringLiteral("Pedido de Compra"));
    // The order status is loaded but not shown as a column; it is there for the row colour and the
    // handler below reads it.
    vx::declareFields(cdsPedidos_Gerados, {{"ID_Pedido_Compra", "Pedido", FT::Integer},
                                           {"Nome_Fantasia", "Fornecedor", FT::String},
                                           {"ID_Status_Pedido_Compra", "Status", FT::Integer, 0, vx::Hidden}});
    cdsPedidos_Gerados.bind(frmMain->Conexao(), QStringLiteral("SCO"), QStringLiteral("dspCO_Pedido_Item"));
    dsPedidos_Gerados.setDataSet(&cdsPedidos_Gerados);
    auto linhaPedidos = pedidos.row();
    dbgPedido_Compra_Vinculado = linhaPedidos.layout().add<vx::DBGrid>(QStringLiteral("dbgPedido_Compra_Vinculado"),
                                                                       new vx::DBGrid(&dsPedidos_Gerados), QStringLiteral("Pedido de Compra"));
    dbgPedido_Compra_Vinculado->setReadOnly(true);
    dbgPedido_Compra_Vinculado->setMaximumHeight(110);
    dbgPedido_Compra_Vinculado->onDoubleClick = [this] { dbgPedido_Compra_VinculadoDblClick(); };
    // Status 4 is painted in the colour that the legend names "Pedido Reprovado". The value is
    // read by row number, since several rows are painted while one is current.
    dbgPedido_Compra_Vinculado->onCellStyle = [this](const vx::DBGridCell &cell, vx::DBGridCellStyle &estilo) {
        if (dbgPedido_Compra_Vinculado->valueAt(cell.row, QStringLiteral("ID_Status_Pedido_Compra")).toInt() == 4) {
            estilo.background = kCQ_Cor_Reprovado;
            estilo.foreground = Qt::black;
        }
    };
    btnGerar_Pedido_Compra = linhaPedidos.layout().button(QStringLiteral("btnGerar_Pedido_Compra"), QStringLiteral("Gerar"),
                                                          [this] { btnGerar_Pedido_CompraClick(); });
    btnGerar_Pedido_Compra->setEnabled(false);
    auto legendas = form.row();
    cqLegenda(legendas.layout(), QStringLiteral("lbAprovado"), QStringLiteral("Aprovado"), kCQ_Cor_Aprovado);
    cqLegenda(legendas.layout(), QStringLiteral("lbPedido_Reprovado"), QStringLiteral("Pedido Reprovado"), kCQ_Cor_Reprovado);
    legendas.stretch();

    // The competition map's page: the table, rebuilt whenever the page is shown, and its legend.
    tbsMapa_Concorrencia = vx::named(new QWidget, QStringLiteral("tbsMapa_Concorrencia"));
    pcPadrao->addTab(tbsMapa_Concorrencia, QStringLiteral("Mapa de Concorrência"));
    vx::FormBuilder mapa(tbsMapa_Concorrencia);
    // Starts with the titles and one row below them, the same shape Montar_Mapa_Concorrencia goes
    // back to before it fills the table.
    strgridMapa_Concorrencia = mapa.add<vx::StringGrid>(QStringLiteral("strgridMapa_Concorrencia"),
                                                        new vx::StringGrid(kCQ_Mapa_Linhas_Titulo + 1, kCQ_Mapa_Colunas_Item),
                                                        QStringLiteral("Mapa de Concorrência"));
    strgridMapa_Concorrencia->setFixedColumns(0);
    strgridMapa_Concorrencia->setFixedRows(kCQ_Mapa_Linhas_Titulo);
    strgridMapa_Concorrencia->setDefaultRowHeight(15);
    strgridMapa_Concorrencia->onCellStyle = [this](int linha, int coluna, vx::DBGridCellStyle &estilo) {
        strgridMapa_ConcorrenciaDrawCell(linha, coluna, estilo);
    };
    auto legendaMapa = mapa.row();
    cqLegenda(legendaMapa, QStringLiteral("lbMenor_Preco"), QStringLiteral("Menor Preço"), kCQ_Cor_Menor_Preco, Qt::white);
    cqLegenda(legendaMapa, QStringLiteral("lbAprovado_Mapa"), QStringLiteral("Aprovado"), kCQ_Cor_Aprovado);
    legendaMapa.stretch();
    // Connected after the page and its grid exist, because the handler compares the current page
    // with tbsMapa_Concorrencia and fills the grid at once.
    QObject::connect(pcPadrao, &QTabWidget::currentChanged, this, [this] { vx::guarded([this] { pcPadraoChange(); }); });
    cdsItem_Terceiro.bind(frmMain->Conexao(), QStringLiteral("SCO"), QStringLiteral("dspCO_Cotacao_Item_Terceiro"));
    vx::declareFields(cdsRequisicao, {{"ID_Cotacao_Item", "Item", FT::Integer}, {"Prazo_Requisicao_Item", "Prazo", FT::DateTime}});
    cdsRequisicao.bind(frmMain->Conexao(), QStringLiteral("SCO"), QStringLiteral("dspCO_Requisicao"));

    // Moving in the list reloads the details with several queries. A reopening can scroll more
    // than once before it settles, so the flag holds this back, and whoever set the flag calls
    // Mostrar_Cotacao_Atual once at the end.
    cdsCO_Cotacao.afterScroll = [this](vx::ClientDataSet &) {
        if (!Reabrindo_)
            Mostrar_Cotacao_Atual();
    };
    Reabrindo_ = true;
    // The list is not open yet, so inside Selecao_Padrao the current number is 0 and no quotation
    // is added to the base selection.
    Abrir_Cadastro(QStringLiteral("SCO"), QStringLiteral("dspCO_Cotacao"), Selecao_Padrao());
    Reabrindo_ = false;
    Mostrar_Cotacao_Atual();
}

// ---- The list ----

QString TfrmCO_Cotacao::Selecao_Padrao()
{
    // When nothing has been accumulated yet, the current quotation is added so that it stays
    // listed even if a change takes it out of the base selection. With quotation 57 current the
    // statement ends in " or ID_Cotacao = 57". The text is kept in a member: once it is filled,
    // later calls reuse it as it stands and do not add the quotation current at that time.
    const int atual = Campo("ID_Cotacao");
    if (Complemento_Sentenca_SQL_Depois_de_Modificacoes.isEmpty() && atual > 0)
        Complemento_Sentenca_SQL_Depois_de_Modificacoes = QStringLiteral(" or ID_Cotacao = ") + QString::number(atual);
    QString sentenca = Sentenca_Base();
    sentenca += Complemento_Sentenca_SQL_Depois_de_Modificacoes; // after the group, outside it
    return sentenca;
}

// A creator sees quotations in status 1, 2 and 3, an approver those in 2 and 3, both within the
// current company. A quotation in status 1 is therefore not listed for its approver, and one that
// reaches status 4 drops out for both unless it was added by number. The outer parentheses keep
// the company test applied to both halves.
QString TfrmCO_Cotacao::Sentenca_Base() const
{
    return QStringLiteral("Select *  From CO_Cotacao  Where ID_Empresa = %1"
                          "    and ((ID_Resp_Inclusao = %2 and ID_Status_Cotacao in (1, 2, 3))"
                          " or (ID_Resp_Aprovacao_Cotacao = %2 and ID_Status_Cotacao in (2, 3)))")
        .arg(vx::sqlNumber(frmMain->Empresa_Atual), vx::sqlNumber(frmMain->Entidade_Atual));
}

void TfrmCO_Cotacao::Aplicar_Selecao_Padrao()
{
    // The number is read before the reopening, which moves the cursor. The standard selection also
    // replaces whatever statement was in force, including one from the search window or the single
    // quotation chosen in FormShow.
    const int atual = Campo("ID_Cotacao");
    Sentenca_SQL_Padrao = Selecao_Padrao();
    Sentenca_SQL_Atual = Sentenca_SQL_Padrao;
    Reabrir_na_Cotacao(atual);
}

void TfrmCO_Cotacao::Manter_na_Lista(int Cotacao)
{
    // The term opens with " or ", so it is valid only after a complete Where condition, which is
    // where Selecao_Padrao puts it. Terms pile up; adding the same number twice lengthens the text
    // but does not change the rows found.
    Complemento_Sentenca_SQL_Depois_de_Modificacoes += QStringLiteral(" or ID_Cotacao = ") + QString::number(Cotacao);
}

void TfrmCO_Cotacao::Reabrir_na_Cotacao(int Cotacao)
{
    // The flag must be taken back on failure as well. If an exception left it on, scrolling the
    // list would no longer refresh the details. A number of 0 skips the search, and the result of
    // locate is not checked, so a quotation missing from the new selection raises no error here.
    Reabrindo_ = true;
    try {
        Reabrir_Tabela(cdsCO_Cotacao, Sentenca_SQL_Atual);
        if (Cotacao > 0)
            cdsCO_Cotacao.locate(QStringLiteral("ID_Cotacao"), vx::Value(qint64(Cotacao)));
    } catch (...) {
        Reabrindo_ = false;
        throw;
    }
    Reabrindo_ = false;
    Mostrar_Cotacao_Atual();
}

// Closed list, empty list and null column all give 0, so callers can test numbers with "> 0"
// without checking the dataset first. The price is that a stored 0 and a null cannot be told
// apart.
int TfrmCO_Cotacao::Campo(const char *Coluna) const
{
    if (!cdsCO_Cotacao.active() || cdsCO_Cotacao.isEmpty())
        return 0;
    const vx::Field *f = cdsCO_Cotacao.fieldByName(QString::fromLatin1(Coluna));
    return f->isNull() ? 0 : int(f->asInteger());
}

// The same rule as Campo, for the item under the cursor. The map relies on this while it walks the
// items: each step of the loop changes what this returns.
int TfrmCO_Cotacao::Item_Atual(const char *Coluna) const
{
    if (!cdsCotacao_Item.active() || cdsCotacao_Item.isEmpty())
        return 0;
    const vx::Field *f = cdsCotacao_Item.fieldByName(QString::fromLatin1(Coluna));
    return f->isNull() ? 0 : int(f->asInteger());
}

bool TfrmCO_Cotacao::Criador() const
{
    // The quotation's creator is compared with the logged-in entity. A null creator or an empty
    // list counts as 0, so it does not match a user whose number is positive.
    return Campo("ID_Resp_Inclusao") == frmMain->Entidade_Atual;
}

bool TfrmCO_Cotacao::Aprovador() const
{
    return Campo("ID_Resp_Aprovacao_Cotacao") == frmMain->Entidade_Atual;
}

bool TfrmCO_Cotacao::Navegando() const
{
    // False while a record is being inserted or edited, so the methods that test it act on a saved
    // quotation.
    return cdsCO_Cotacao.state() == vx::DataSetState::Browse;
}

QString TfrmCO_Cotacao::Carregar_Responsavel(int ID_Entidade)
{
    // All lookups share this dataset, so each call discards the person loaded before; callers must
    // keep the returned name. A number that is not found gives an empty name.
    Reabrir_Tabela(cdsResponsaveis, QStringLiteral("Select Descricao_Entidade, ID_Entidade, Login_Entidade  From CA_Entidade  Where ID_Entidade = ")
                                        + vx::sqlNumber(ID_Entidade));
    return cdsResponsaveis.isEmpty() ? QString() : cdsResponsaveis.fieldByName(QStringLiteral("Descricao_Entidade"))->asString().trimmed();
}

// ---- The current quotation ----

void TfrmCO_Cotacao::Mostrar_Cotacao_Atual()
{
    // During an insertion the two names and numbers were set by btnIncluirClick or by the approver
    // search, so they are not read back from the record here.
    if (cdsCO_Cotacao.state() != vx::DataSetState::Insert) {
        ID_Responsavel_Aprovacao = Campo("ID_Resp_Aprovacao_Cotacao");
        ID_Responsavel_Inclusao = Campo("ID_Resp_Inclusao");
        edtResp_Aprovacao->setText(ID_Responsavel_Aprovacao > 0 ? Carregar_Responsavel(ID_Responsavel_Aprovacao) : QString());
        edtResp_Inclusao->setText(ID_Responsavel_Inclusao > 0 ? Carregar_Responsavel(ID_Responsavel_Inclusao) : QString());
    }
    Abrir_Itens();
    Abrir_Fornecedores();
    Abrir_Pedidos_Gerados();
    // Has to come after the loads above, since it checks whether there are items and suppliers.
    Habilitar_Botoes();
    // Building the map costs two more queries, so it is done here only if its page is showing;
    // otherwise pcPadraoChange does it when the user gets there.
    if (pcPadrao->currentWidget() == tbsMapa_Concorrencia)
        Montar_Mapa_Concorrencia();
}

void TfrmCO_Cotacao::Abrir_Itens()
{
    // An item without a product shows the description typed into it; the left joins keep such an
    // item in the list, with no unit. The subquery counts the suppliers approved for the item,
    // which the grid turns into its colour. If there is no current quotation the filter uses
    // number 0, which clears the items of the previous one.
    Reabrir_Tabela(cdsCotacao_Item,
                   QStringLiteral("Select A.ID_Cotacao, A.ID_Cotacao_Item, A.ID_Empresa, A.ID_Produto, A.ID_Status_Cotacao_Item,"
                                  " A.Quantidade_Cotacao_Item, A.Data_Inclusao_Cotacao_Item,"
                                  " Case When A.ID_Produto Is Null Then A.Descricao_Cotacao_Item Else B.Descricao_Produto End as Descricao_Item,"
                                  " B.Codigo_Unidade, C.Descricao_Status_Cotacao_Item,"
                                  " (Select Count(*) From CO_Cotacao_Item_Terceiro T Where T.ID_Cotacao = A.ID_Cotacao"
                                  " and T.ID_Cotacao_Item = A.ID_Cotacao_Item and T.Cotacao_Item_Aprovado = 'S') as Qtde_Fornecedor_Aprovado"
                                  "  From CO_Cotacao_Item A"
                                  "  Left Outer Join CE_Produto B On B.ID_Produto = A.ID_Produto"
                                  "  Left Outer Join CO_Status_Cotacao_Item C On C.ID_Status_Cotacao_Item = A.ID_Status_Cotacao_Item"
                                  "  Where A.ID_Empresa = %1    and A.ID_Cotacao = %2"
                                  " Order by A.ID_Cotacao_Item")
                       .arg(vx::sqlNumber(frmMain->Empresa_Atual), vx::sqlNumber(Campo("ID_Cotacao"))));
}

void TfrmCO_Cotacao::Abrir_Fornecedores()
{
    // Suppliers are recorded per item, so one that quotes five items has five rows there;
    // selecting from PG_Terceiro with an In list brings it back once. The markers are numbered and
    // not positional: %1 is the company although %2 comes first in the text.
    Reabrir_Tabela(cdsFornecedores,
                   QStringLiteral("Select Razao_Social, Nome_Fantasia, ID_Terceiro  From PG_Terceiro"
                                  "  Where ID_Terceiro in (Select Distinct ID_Terceiro From CO_Cotacao_Item_Terceiro"
                                  " Where ID_Cotacao = %2    and ID_Empresa = %1)"
                                  " Order by Razao_Social")
                       .arg(vx::sqlNumber(frmMain->Empresa_Atual), vx::sqlNumber(Campo("ID_Cotacao"))));
}

void TfrmCO_Cotacao::Abrir_Pedidos_Gerados()
{
    // An order has no direct link to the quotation in this query; it is found through its items,
    // and an order with several items from the same quotation is listed once.
    Reabrir_Tabela(cdsPedidos_Gerados,
                   QStringLiteral("Select A.ID_Pedido_Compra, B.Nome_Fantasia, A.ID_Status_Pedido_Compra"
                                  "  From CO_Pedido A, PG_Terceiro B"
                                  "  Where B.ID_Terceiro = A.ID_Terceiro"
                                  "    and A.ID_Pedido_Compra in (Select Distinct ID_Pedido_Compra From CO_Pedido_Item Where ID_Cotacao = %1)"
                                  " Order by A.ID_Pedido_Compra")
                       .arg(vx::sqlNumber(Campo("ID_Cotacao"))));
    // Depends on there being a current quotation, not on the orders just loaded.
    menuInserir_Item_Requisicao->setEnabled(cdsCO_Cotacao.active() && !cdsCO_Cotacao.isEmpty());
}

void TfrmCO_Cotacao::Habilitar_Botoes()
{
    const bool navegando = Navegando() && !cdsCO_Cotacao.isEmpty();
    const bool itens = cdsCotacao_Item.active() && !cdsCotacao_Item.isEmpty();
    const bool fornecedores = cdsFornecedores.active() && !cdsFornecedores.isEmpty();
    const int status = Campo("ID_Status_Cotacao");
    // Approving, rejecting and renegotiating belong to the approver, on a saved quotation in
    // status 2 that has items. The creator gets these buttons only when also named as the
    // approver.
    const bool decide = navegando && itens && status == 2 && Aprovador();
    for (QPushButton *b : {btnAprova_Cotacao, btnAprovar_Cotacao_Item, btnReprova_Cotacao, btnRenegociar})
        b->setEnabled(decide);
    btnGerar_Pedido_Compra->setEnabled(navegando && status == 3);
    // In status 3 the approver may still reject. This must follow the loop above, which has just
    // switched the button off because the status is not 2.
    if (navegando && status == 3 && Aprovador())
        btnReprova_Cotacao->setEnabled(true);
    // Shown to the creator alone, in status 1, once there is at least one item and one supplier.
    // btnFinalizarClick then checks items and prices on the server.
    btnFinalizar->setVisible(navegando && status == 1 && Criador() && itens && fornecedores);
}

// ---- Register ----

void TfrmCO_Cotacao::FormShow()
{
    // Whoever opens this window can set ID_Cotacao_Selecionada to have it start on a single
    // quotation. It is taken over first, and the base class's own showing runs before the list is
    // replaced.
    vx::takeProperty(this, "ID_Cotacao_Selecionada", ID_Cotacao_Selecionada);
    TfrmPadraoCadastro::FormShow();
    if (ID_Cotacao_Selecionada > 0) {
        // This selection tests company and number but not creator, approver or status, so it can
        // show a quotation that the base selection would leave out. It lasts until the standard
        // selection is applied again.
        Sentenca_SQL_Padrao = QStringLiteral("Select *  From CO_Cotacao  Where ID_Empresa = %1   and ID_Cotacao = %2")
                                  .arg(vx::sqlNumber(frmMain->Empresa_Atual), vx::sqlNumber(ID_Cotacao_Selecionada));
        Sentenca_SQL_Atual = Sentenca_SQL_Padrao;
        Reabrir_na_Cotacao(ID_Cotacao_Selecionada);
    }
    vx::moveNearTop(this, 5);
    Mostrar_Cotacao_Atual();
}

void TfrmCO_Cotacao::btnIncluirClick()
{
    // Tells btnconfirmarClick that the record being saved is new. It is set before the base class
    // starts the insertion and withdrawn below if the dataset did not enter Insert.
    Solicitacao_Incluir = true;
    TfrmPadraoCadastro::btnIncluirClick();
    if (cdsCO_Cotacao.state() != vx::DataSetState::Insert) {
        Solicitacao_Incluir = false;
        return;
    }
    const auto definir = [this](const char *coluna, qint64 valor) {
        cdsCO_Cotacao.fieldByName(QString::fromLatin1(coluna))->setAsInteger(valor);
    };
    definir("ID_Empresa", frmMain->Empresa_Atual);
    const QDateTime agora = Agora_em_Segundos();
    cdsCO_Cotacao.fieldByName(QStringLiteral("Data_Inclusao_Cotacao"))->setAsDateTime(agora);
    // Status 1 is the stage in which suppliers can be added and removed, requisition items brought
    // in and the quotation finalised or deleted.
    definir("ID_Status_Cotacao", 1);
    definir("ID_Resp_Inclusao", frmMain->Entidade_Atual);
    ID_Responsavel_Inclusao = frmMain->Entidade_Atual;
    edtResp_Inclusao->setText(frmMain->Nome_Entidade_Atual);
    // The user's superior is proposed as the approver.
    const int superior = int(vx::strToIntDef(
        Select_Generico_Valor_Geral(QStringLiteral("Select ID_Entidade_Pai  From CA_Entidade  Where ID_Entidade = ")
                                    + vx::sqlNumber(frmMain->Entidade_Atual))
            .trimmed(),
        0));
    ID_Responsavel_Aprovacao = superior;
    if (superior > 0)
        definir("ID_Resp_Aprovacao_Cotacao", superior);
    edtResp_Aprovacao->setText(superior > 0 ? Carregar_Responsavel(superior) : QString());
    btnProcura_Outro_Responsavel->setEnabled(true);
    // The new record is not saved yet, so these queries find nothing for it. They run to remove
    // the items and suppliers of the quotation shown before.
    Abrir_Itens();
    Abrir_Fornecedores();
    Habilitar_Botoes();
}

void TfrmCO_Cotacao::btnconfirmarClick()
{
    TfrmPadraoCadastro::btnconfirmarClick();
    // If the form is still editing after the base class has run, the save did not go through. The
    // insertion flag is then kept, so the next confirmation is again treated as a new quotation.
    if (Solicitacao_Incluir && !Editando()) {
        Solicitacao_Incluir = false;
        Aplicar_Selecao_Padrao();
        // The move to the last row would trigger a detail reload of its own; with the flag on, the
        // details are loaded once by the call below.
        Reabrindo_ = true;
        cdsCO_Cotacao.last();
        Reabrindo_ = false;
        btnProcura_Outro_Responsavel->setEnabled(false);
        Mostrar_Cotacao_Atual();
        return;
    }
    if (!Editando())
        btnProcura_Outro_Responsavel->setEnabled(false);
    Habilitar_Botoes();
}

void TfrmCO_Cotacao::btnCancelarClick()
{
    // The base class must cancel first. Once the dataset has left Insert, Mostrar_Cotacao_Atual
    // takes the two names from the record again, replacing those proposed for the abandoned one.
    TfrmPadraoCadastro::btnCancelarClick();
    Solicitacao_Incluir = false;
    btnProcura_Outro_Responsavel->setEnabled(false);
    Mostrar_Cotacao_Atual();
}

void TfrmCO_Cotacao::btnProcura_Outro_ResponsavelClick()
{
    // Creator, approver, or anyone while inserting may choose. Other users get no message.
    if (!Criador() && !Aprovador() && cdsCO_Cotacao.state() != vx::DataSetState::Insert)
        return;
    const TResponsavel_Escolhido escolhido = Procurar_Responsavel(this, kCQ_Grupo_Aprovadores);
    const int responsavel = escolhido.ID;
    const QString &nome = escolhido.Nome;
    // Zero or less means that nobody was chosen, and the present approver stays.
    if (responsavel <= 0)
        return;
    // Needs the dataset in insertion or editing, which is why btnIncluirClick and btnAlterarClick
    // enable this button and confirming or cancelling disables it. The server is asked for the
    // name only if the search returned none.
    cdsCO_Cotacao.fieldByName(QStringLiteral("ID_Resp_Aprovacao_Cotacao"))->setAsInteger(responsavel);
    ID_Responsavel_Aprovacao = responsavel;
    edtResp_Aprovacao->setText(nome.isEmpty() ? Carregar_Responsavel(responsavel) : nome);
}

void TfrmCO_Cotacao::btnAlterarClick()
{
    // A user who is neither creator nor approver gets no reaction, while status 5 is refused with
    // a message.
    if (!Criador() && !Aprovador())
        return;
    if (Campo("ID_Status_Cotacao") == 5) {
        vx::information(QStringLiteral("Cotação em Status que impede sua alteração"));
        return;
    }
    TfrmPadraoCadastro::btnAlterarClick();
    // The base class may not have started the editing, so the approver search is opened only after
    // checking the state it left.
    if (Editando())
        btnProcura_Outro_Responsavel->setEnabled(true);
    Habilitar_Botoes();
}

void TfrmCO_Cotacao::btnExcluirClick()
{
    if (!Criador() && !Aprovador())
        return;
    // Deletion is limited to status 1. An empty list gives status 0 and an early return above,
    // unless the user's own number is 0.
    if (Campo("ID_Status_Cotacao") != 1) {
        vx::information(QStringLiteral("A exclusão de cotações só será permitida quando a mesma não estiver finalizada!"));
        return;
    }
    TfrmPadraoCadastro::btnExcluirClick();
    Mostrar_Cotacao_Atual();
}

void TfrmCO_Cotacao::btnFiltrarClick()
{
    bool filtrar = false;
    QString sentenca;
    // The last argument runs after the search window is done and reads its answer from two
    // properties. Without Faz_Novo_Filtro the present list stays untouched.
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmProcura_CO_Cotacao"), this, {}, [&](QWidget &janela) {
        filtrar = janela.property("Faz_Novo_Filtro").toBool();
        sentenca = janela.property("Sentenca_SQL").toString();
    });
    if (!filtrar)
        return;
    // If the search hands back no statement, a selection on company 0 stands in for it, so that
    // the reopening still has a valid statement.
    Sentenca_SQL_Padrao = sentenca.trimmed().isEmpty() ? QStringLiteral("Select *  From CO_Cotacao  Where ID_Empresa = 0") : sentenca;
    Sentenca_SQL_Atual = Sentenca_SQL_Padrao;
    // With 0 there is no attempt to return to the quotation that was current before the filter.
    Reabrir_na_Cotacao(0);
}

// ---- Items, suppliers and requisitions ----

void TfrmCO_Cotacao::gridItensDblClick()
{
    // The entity that the company's purchasing parameters name for these purchases, or 0 if there
    // is no parameter. It decides the test below and is also handed to the item window.
    const int comprador = int(vx::strToIntDef(
        Select_Generico_Valor_Geral(QStringLiteral("Select ID_Resp_Compra_Improdutiva From CO_Parametro Where ID_Empresa = ")
                                    + vx::sqlNumber(frmMain->Empresa_Atual))
            .trimmed(),
        0));
    if (!Navegando()) {
        vx::information(QStringLiteral("Impossível executar esta operação!"));
        return;
    }
    const int status = Campo("ID_Status_Cotacao");
    // The item window opens in status 1, for the approver, or for a creator who is also the buyer
    // in the parameters. Take a quotation in status 3 created by entity 50, with 40 as the buyer:
    // entity 50 is refused because 50 is not 40, unless 50 is the approver too.
    if (!(Criador() && Campo("ID_Resp_Inclusao") == comprador) && status != 1 && !Aprovador()) {
        vx::information(QStringLiteral("Cotação em status que impossibilita inclusão de novos itens!"));
        Aplicar_Selecao_Padrao();
        return;
    }
    if (cdsCO_Cotacao.isEmpty())
        return;
    const int cotacao = Campo("ID_Cotacao");
    const int item = Item_Atual("ID_Cotacao_Item");
    // When the quotation has no items yet, the item number goes across as 0. Quotation, item and
    // status were copied beforehand, while the responsible people are read as the callback runs.
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmCO_Cotacao_Item"), this, [&](QWidget &janela) {
        janela.setProperty("ID_Resp_Inclusao", Campo("ID_Resp_Inclusao"));
        janela.setProperty("ID_Resp_Compra_Improdutiva", comprador);
        janela.setProperty("ID_Resp_Aprovacao", Campo("ID_Resp_Aprovacao_Cotacao"));
        janela.setProperty("ID_Cotacao", cotacao);
        janela.setProperty("ID_Cotacao_Item", item);
        janela.setProperty("ID_Status_Cotacao", status);
    });
    Abrir_Itens();
    Aplicar_Selecao_Padrao();
}

void TfrmCO_Cotacao::btnNovo_FornecedorClick()
{
    // Wrong status, wrong user or an unsaved record end the method without a message; the lack of
    // an item is the one case explained to the user.
    if (Campo("ID_Status_Cotacao") != 1 || !Criador() || !Navegando())
        return;
    if (Item_Atual("ID_Cotacao_Item") <= 0) {
        vx::information(QStringLiteral("Impossível Selecionar Fornecedores!"));
        return;
    }
    bool incluir = false;
    int terceiro = 0;
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmCO_Cotacao_Item_Fornecedor"), this, {}, [&](QWidget &janela) {
        incluir = janela.property("Faz_Inclusao").toBool();
        terceiro = janela.property("ID_Terceiro").toInt();
    });
    if (incluir) {
        // The command names quotation, supplier and company but no item, so the choice applies to
        // the quotation as a whole. A refusal is displayed, and the lists are reloaded whether or
        // not it was accepted.
        const Resposta_Comando r =
            cqEnviar(QStringLiteral("<inserir_cotacao_item_terceiro>") + cqElemento("id_cotacao", Campo("ID_Cotacao"))
                     + cqElemento("id_terceiro", terceiro) + cqElemento("id_empresa", frmMain->Empresa_Atual)
                     + QStringLiteral("</inserir_cotacao_item_terceiro>"));
        if (!r.Aceito())
            vx::information(r.Recusa);
    }
    Abrir_Fornecedores();
    Aplicar_Selecao_Padrao();
}

void TfrmCO_Cotacao::btnEditar_CotacaoClick()
{
    if (!Criador() || !Navegando())
        return;
    // Editing works on the supplier selected in the grid, so one must exist. After status 1 a
    // creator can go on only when also the approver, since the method has already turned away
    // users who are not the creator.
    if (cdsFornecedores.isEmpty()) {
        vx::information(QStringLiteral("Impossível executar esta operação!"));
    } else if (Campo("ID_Status_Cotacao") != 1 && !Aprovador()) {
        vx::information(QStringLiteral("Cotação em status que impossibilita edição dos itens!"));
    } else {
        // Taken from the datasets before the window opens, so that the callback does not depend on
        // where the cursors are.
        const int cotacao = Campo("ID_Cotacao");
        const int terceiro = int(cdsFornecedores.fieldByName(QStringLiteral("ID_Terceiro"))->asInteger());
        const QString nome = cdsFornecedores.fieldByName(QStringLiteral("Nome_Fantasia"))->asString();
        vx::WindowRegistry::instance().open(QStringLiteral("TfrmCO_Cotacao_Item_Terceiro"), this, [&](QWidget &janela) {
            janela.setProperty("ID_Cotacao", cotacao);
            janela.setProperty("ID_Terceiro", terceiro);
            janela.setProperty("Razao_Social", nome);
        });
        Abrir_Fornecedores();
    }
    Aplicar_Selecao_Padrao();
}

void TfrmCO_Cotacao::btnExcluir_FornecedorClick()
{
    if (!Criador())
        return;
    if (!Navegando()) {
        vx::information(QStringLiteral("Impossível executar esta operação!"));
        return;
    }
    if (cdsFornecedores.isEmpty()) {
        vx::information(QStringLiteral("Não existem fornecedores para exclusão!"));
    } else if (Campo("ID_Status_Cotacao") != 1) {
        vx::information(QStringLiteral("Cotação em status que impossibilita inclusão de novos itens!"));
    } else if (vx::confirm(QStringLiteral("Deseja realmente excluir a cotação do fornecedor selecionado?"))) {
        // Like the insertion, the command carries no item: the supplier is removed from the whole
        // quotation and not only from the selected item. The lists are refreshed after a refusal
        // too.
        const Resposta_Comando r = cqEnviar(
            QStringLiteral("<excluir_fornecedor_co_cotacao>") + cqElemento("id_cotacao", Campo("ID_Cotacao"))
            + cqElemento("id_terceiro", cdsFornecedores.fieldByName(QStringLiteral("ID_Terceiro"))->asInteger())
            + QStringLiteral("</excluir_fornecedor_co_cotacao>"));
        if (!r.Aceito())
            vx::information(r.Recusa);
        Abrir_Fornecedores();
    }
    Aplicar_Selecao_Padrao();
}

void TfrmCO_Cotacao::btnAtribuir_RequisicaoClick()
{
    if (!cdsCotacao_Item.active() || cdsCotacao_Item.isEmpty()) {
        vx::information(QStringLiteral("Impossível atribuir requisições a esta Cotação\rNão existem itens cadastrados na Cotação!"));
        return;
    }
    // Only an item in status 1 can receive requisitions. The test above has already ruled out a
    // closed or empty list, so a 0 here would come from a null status.
    if (Item_Atual("ID_Status_Cotacao_Item") != 1) {
        vx::information(QStringLiteral("Impossível atribuir requisições a um item cancelado!"));
        return;
    }
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmCO_Cotacao_Requisicao"), this, [&](QWidget &janela) {
        janela.setProperty("ID_Cotacao", Campo("ID_Cotacao"));
        janela.setProperty("ID_Cotacao_Item", Item_Atual("ID_Cotacao_Item"));
        janela.setProperty("Descricao_Produto", cdsCotacao_Item.fieldByName(QStringLiteral("Descricao_Item"))->asString());
        janela.setProperty("Descricao_Geral", cdsCO_Cotacao.fieldByName(QStringLiteral("Descricao_Geral_Cotacao"))->asString());
        janela.setProperty("ID_Produto", Item_Atual("ID_Produto"));
        // Passed as text made from the decimal value, which spares it a conversion to floating
        // point.
        janela.setProperty("Quantidade_Cotacao_Item",
                           cdsCotacao_Item.fieldByName(QStringLiteral("Quantidade_Cotacao_Item"))->asDecimal().toString());
        janela.setProperty("Codigo_Unidade", cdsCotacao_Item.fieldByName(QStringLiteral("Codigo_Unidade"))->asString());
    });
}

void TfrmCO_Cotacao::menuInserir_Item_RequisicaoClick()
{
    if (Campo("ID_Status_Cotacao") != 1) {
        vx::information(QStringLiteral("Cotação em Status que impede a inclusão de novos itens de Requisição!"));
        return;
    }
    const int cotacao = Campo("ID_Cotacao");
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmPosicao_Requisicoes_Pendentes"), this, [&](QWidget &janela) {
        janela.setProperty("ID_Cotacao", cotacao);
        janela.setProperty("Incluir_Item_em_Cotacao", true);
    });
    // The other window may have added items to this quotation. Only the details are reloaded; the
    // list itself and its selection stay.
    Mostrar_Cotacao_Atual();
}

void TfrmCO_Cotacao::menuEnviar_SolicitacoesClick()
{
    if (Campo("ID_Status_Cotacao") != 1) {
        vx::information(QStringLiteral("Cotação em status que impossibilita a emissão da solicitação!"));
        return;
    }
    Enviar_Solicitacao_Cotacao(Campo("ID_Cotacao"));
}

// ---- Workflow ----

void TfrmCO_Cotacao::btnFinalizarClick()
{
    // Both checks query the server instead of the loaded items, so they see the prices as they
    // stand at this moment. An answer that is empty or not a number counts as 0.
    const QString cotacao = vx::sqlNumber(Campo("ID_Cotacao"));
    const auto conta = [](const QString &sql) { return vx::strToIntDef(Select_Generico_Valor_SCO(sql).trimmed(), 0); };
    if (conta(QStringLiteral("Select Count(*) From CO_Cotacao_Item Where ID_Cotacao = %1 and ID_Status_Cotacao_Item = 1").arg(cotacao)) == 0) {
        vx::information(QStringLiteral("Impossível finalizar cotação! Não existem Itens Ativos!"));
        return;
    }
    // Counts active items that have suppliers but no price from any of them. An item with prices
    // 10.00 and null passes; one with two null prices blocks the finalising; one without supplier
    // rows is not counted, because the first Exists leaves it out.
    if (conta(QStringLiteral("Select Count(*) From CO_Cotacao_Item I Where I.ID_Cotacao = %1 and I.ID_Status_Cotacao_Item = 1"
                             " and Exists (Select 1 From CO_Cotacao_Item_Terceiro T Where T.ID_Cotacao = I.ID_Cotacao"
                             " and T.ID_Cotacao_Item = I.ID_Cotacao_Item)"
                             " and Not Exists (Select 1 From CO_Cotacao_Item_Terceiro T Where T.ID_Cotacao = I.ID_Cotacao"
                             " and T.ID_Cotacao_Item = I.ID_Cotacao_Item and T.Preco_Unitario_Cotacao Is Not Null)")
                  .arg(cotacao))
        > 0) {
        vx::information(QStringLiteral("Impossível finalizar cotação! Existe itens que não foram cotados por nenhum fornecedor!"));
        return;
    }
    if (!vx::confirm(QStringLiteral("Confirma a finalização da Cotação?")))
        return;
    // The server makes the status change. The list is reopened afterwards in either case, which
    // shows the state the server really left.
    const Resposta_Comando r =
        cqEnviar(QStringLiteral("<finalizar_co_cotacao>") + cqElemento("id_cotacao", Campo("ID_Cotacao")) + QStringLiteral("</finalizar_co_cotacao>"));
    if (!r.Aceito())
        vx::information(r.Recusa);
    Aplicar_Selecao_Padrao();
}

void TfrmCO_Cotacao::btnAprova_CotacaoClick()
{
    if (cdsFornecedores.isEmpty())
        return;
    // Approval covers the whole quotation for the supplier selected in the grid, so the question
    // names that supplier to show whose prices are being accepted.
    const vx::Field *terceiro = cdsFornecedores.fieldByName(QStringLiteral("ID_Terceiro"));
    if (!vx::confirm(QStringLiteral("Deseja realmente aprovar todos os itens da cotação de ")
                     + cdsFornecedores.fieldByName(QStringLiteral("Nome_Fantasia"))->asString() + QStringLiteral(" ?")))
        return;
    const int cotacao = Campo("ID_Cotacao");
    const Resposta_Comando r = cqEnviar(QStringLiteral("<aprovar_co_cotacao>") + cqElemento("id_cotacao", cotacao)
                                        + cqElemento("id_terceiro", terceiro->asInteger()) + cqElemento("id_empresa", frmMain->Empresa_Atual)
                                        + cqElemento("id_resp_aprovacao", Campo("ID_Resp_Aprovacao_Cotacao"))
                                        + QStringLiteral("</aprovar_co_cotacao>"));
    // A refusal is tested first; an accepted command may still answer with a signal. When the
    // quotation was finalised it is kept by number, because its new status may lie outside the
    // base selection. The other two signals mean that the approval met an unpriced or an already
    // approved item, and the user is told which.
    if (!r.Aceito())
        vx::information(r.Recusa);
    else if (r.Sinal("cotacao_finalizada"))
        Manter_na_Lista(cotacao);
    else if (r.Sinal("item_sem_preco_unitario"))
        vx::information(QStringLiteral("Impossível aprovar cotação. Existe itens que não foram cotados por este fornecedor!!"));
    else if (r.Sinal("item_ja_aprovado"))
        vx::information(QStringLiteral("Impossível executar esta operação! Existe itens desta cotação já aprovados!"));
    Aplicar_Selecao_Padrao();
}

bool TfrmCO_Cotacao::Notificar_e_Enviar(const QString &Assunto, const QString &Corpo, const QString &Comando)
{
    // Both numbers are read now, because the reopening further down can change the current row.
    const int cotacao = Campo("ID_Cotacao");
    const int criador = Campo("ID_Resp_Inclusao");
    TEMail_Rascunho rascunho;
    rascunho.Assunto = Assunto;
    rascunho.Corpo = Corpo;
    rascunho.Para_Logins = Retornar_Login_Entidade(criador).trimmed();
    rascunho.Assunto_Fixo = true;
    const TEMail_Escrito escrito = Escrever_EMail(this, rascunho);
    // The message is written before anything reaches the server, so giving up on it leaves the
    // quotation unchanged.
    if (!escrito.Enviado())
        return false;
    // Command first, e-mail second: the creator must not be told of a rejection or renegotiation
    // that the server refused. The result is true only when the command was accepted.
    const Resposta_Comando r = cqEnviar(Comando);
    if (!r.Aceito()) {
        vx::information(r.Recusa);
        Aplicar_Selecao_Padrao();
        return false;
    }
    Enviar_EMail_Entidades(escrito.Assunto, escrito.Texto, false, false, escrito.Destinatarios({QString::number(criador)}));
    // Registers the number before the reopening, which uses the accumulated text to build its
    // statement.
    Manter_na_Lista(cotacao);
    Aplicar_Selecao_Padrao();
    return true;
}

void TfrmCO_Cotacao::btnReprova_CotacaoClick()
{
    if (!vx::confirm(QStringLiteral("Deseja Reprovar a Cotação ?")))
        return;
    QString corpo = QStringLiteral("Cotação de compras reprovada por ") + frmMain->Nome_Entidade_Atual + QStringLiteral(",")
                    + QStringLiteral(" referente aos itens descritos abaixo: ") + QStringLiteral("\r");
    // The loop drives the same cursor the item grid shows, so the position is saved and restored
    // around it. Every loaded item goes into the text, whatever its status.
    const vx::Bookmark atual = cdsCotacao_Item.bookmark();
    for (cdsCotacao_Item.first(); !cdsCotacao_Item.eof(); cdsCotacao_Item.next())
        corpo += QStringLiteral("\r") + cdsCotacao_Item.fieldByName(QStringLiteral("Descricao_Item"))->asString();
    cdsCotacao_Item.gotoBookmark(atual);
    // Ends the proposed text with an open remark, which the user can complete in the message
    // window.
    corpo += QStringLiteral("\r\r") + QStringLiteral("Observação: ");
    const int cotacao = Campo("ID_Cotacao");
    Notificar_e_Enviar(QStringLiteral("Reprovação Cotação Nº ") + QString::number(cotacao), corpo,
                       QStringLiteral("<reprovar_co_cotacao>") + cqElemento("id_cotacao", cotacao)
                           + cqElemento("id_resp_reprovacao", frmMain->Entidade_Atual) + QStringLiteral("</reprovar_co_cotacao>"));
}

void TfrmCO_Cotacao::btnRenegociarClick()
{
    const int cotacao = Campo("ID_Cotacao");
    // The button is switched off after success and not before, since the reopening inside
    // Notificar_e_Enviar recalculates the buttons. Here the body starts empty.
    if (Notificar_e_Enviar(QStringLiteral("Renegociar Cotação Nº ") + QString::number(cotacao), QString(),
                           QStringLiteral("<renegociar_co_cotacao>") + cqElemento("id_cotacao", cotacao)
                               + QStringLiteral("</renegociar_co_cotacao>")))
        btnRenegociar->setEnabled(false);
}

void TfrmCO_Cotacao::btnAprovar_Cotacao_ItemClick()
{
    // With no item at all Item_Atual gives 0, so this test also stops an approval without a
    // selected item.
    if (Item_Atual("ID_Status_Cotacao_Item") != 1) {
        vx::information(QStringLiteral("Impossível aprovar um item cancelado!"));
        return;
    }
    const int cotacao = Campo("ID_Cotacao");
    const QDateTime aprovacao = cdsCO_Cotacao.fieldByName(QStringLiteral("Data_Aprovacao_Cotacao"))->asDateTime();
    bool finalizada = false;
    // The first callback fills in the window's properties before its use, the second collects the
    // result afterwards. Both capture by reference, so the local variables must outlive the call,
    // as they do here.
    vx::WindowRegistry::instance().open(
        QStringLiteral("TfrmCO_Cotacao_Aprovacao_Por_Item"), this,
        [&](QWidget &janela) {
            janela.setProperty("ID_Cotacao", cotacao);
            janela.setProperty("ID_Cotacao_Item", Item_Atual("ID_Cotacao_Item"));
            janela.setProperty("ID_Comprador", Campo("ID_Resp_Inclusao"));
            janela.setProperty("ID_Responsavel_Aprovacao", Campo("ID_Resp_Aprovacao_Cotacao"));
            janela.setProperty("Data_Aprovacao_Aquisicao", aprovacao);
            janela.setProperty("Descricao_Item", cdsCotacao_Item.fieldByName(QStringLiteral("Descricao_Item"))->asString());
        },
        [&](QWidget &janela) { finalizada = janela.property("Cotacao_Finalizada").toBool(); });
    if (!finalizada)
        return;
    Manter_na_Lista(cotacao);
    Aplicar_Selecao_Padrao();
    // These settings come after the reopening because it runs Habilitar_Botoes, which would
    // otherwise have the last word. Generating orders is possible only if the reloaded quotation
    // is in status 3.
    btnRenegociar->setEnabled(false);
    btnAprovar_Cotacao_Item->setEnabled(false);
    btnGerar_Pedido_Compra->setEnabled(Campo("ID_Status_Cotacao") == 3);
}

void TfrmCO_Cotacao::btnGerar_Pedido_CompraClick()
{
    if (!Criador() && !Aprovador())
        return;
    if (!vx::confirm(QStringLiteral("Confirma a geração do Pedido de Compra?")))
        return;
    const int cotacao = Campo("ID_Cotacao");
    // One blank between the two elements, as the server has always received it.
    const Resposta_Comando r = cqEnviar(QStringLiteral("<gerar_pedido_de_compra_material_improdutivo>") + cqElemento("id_cotacao", cotacao)
                                        + QStringLiteral(" ") + cqElemento("id_resp_incl_pedido_compra", Campo("ID_Resp_Inclusao"))
                                        + QStringLiteral("</gerar_pedido_de_compra_material_improdutivo>"));
    if (!r.Aceito()) {
        vx::information(r.Recusa);
        return;
    }
    // Acceptance alone does not prove that orders were created; the insercao_efetuada signal does.
    // Success is announced and the list refreshed only with it.
    if (!r.Sinal("insercao_efetuada"))
        return;
    vx::information(QStringLiteral("Geração concluída com sucesso!"));
    Manter_na_Lista(cotacao);
    Aplicar_Selecao_Padrao();
    Abrir_Pedidos_Gerados();
    // The quotation may still be in status 3 after the reopening, and Habilitar_Botoes would then
    // leave the button on; switching it off last prevents an immediate second generation.
    btnGerar_Pedido_Compra->setEnabled(false);
}

void TfrmCO_Cotacao::dbgPedido_Compra_VinculadoDblClick()
{
    if (!Navegando() || cdsPedidos_Gerados.isEmpty())
        return;
    const int pedido = int(cdsPedidos_Gerados.fieldByName(QStringLiteral("ID_Pedido_Compra"))->asInteger());
    if (pedido <= 0)
        return;
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmCO_Pedido"), this,
                                        [&](QWidget &janela) { janela.setProperty("ID_Pedido_Compra", pedido); });
    // The order may have been changed in its window, so the list is reopened, which also reloads
    // the orders and their colours.
    Aplicar_Selecao_Padrao();
}

// ---- The competition map ----

void TfrmCO_Cotacao::pcPadraoChange()
{
    if (pcPadrao->currentWidget() == tbsMapa_Concorrencia)
        Montar_Mapa_Concorrencia();
}

// Works in passes that depend on each other: titles, need dates, item rows, supplier columns,
// prices, totals. The first passes record which row and column belong to each item and supplier,
// and the price pass looks them up. Linha and Coluna are members used as running positions, so
// their values change meaning from pass to pass. It reads the items and suppliers already loaded,
// which must belong to the current quotation.
void TfrmCO_Cotacao::Montar_Mapa_Concorrencia()
{
    vx::StringGrid *grade = strgridMapa_Concorrencia;
    // Both maps are keyed by grid position. Left over from another quotation, they would colour
    // cells that now hold other items.
    Precos_Mapa_.clear();
    Menor_Preco_Linha_.clear();

    // The grid emptied down to its titles.
    grade->setRowCount(kCQ_Mapa_Linhas_Titulo);
    grade->setColumnCount(kCQ_Mapa_Colunas_Item);
    grade->clearCells(false);
    grade->setRowCount(kCQ_Mapa_Linhas_Titulo + 1);
    grade->setFixedRows(kCQ_Mapa_Linhas_Titulo);
    const QStringList titulos = {QStringLiteral("ITEM"), QStringLiteral("DESCRIÇÃO"), QStringLiteral("QTDE"), QStringLiteral("UNID."),
                                 QStringLiteral("PRAZO")};
    const int larguras[kCQ_Mapa_Colunas_Item] = {30, 150, 50, 30, 65};
    for (int c = 0; c < kCQ_Mapa_Colunas_Item; ++c) {
        grade->setCell(1, c, titulos[c]);
        grade->setColumnWidth(c, larguras[c]);
    }

    // The earliest need date of each item: the requisition items assigned to it.
    const int cotacao = Campo("ID_Cotacao");
    Reabrir_Tabela(cdsRequisicao, QStringLiteral("Select A.ID_Cotacao_Item, Min(B.Prazo_Requisicao_Item) as Prazo_Requisicao_Item"
                                                 "  From CO_Cotacao_Requisicao A"
                                                 "  Inner Join CO_Requisicao_Item B On B.ID_Requisicao = A.ID_Requisicao"
                                                 " and B.ID_Requisicao_Item = A.ID_Requisicao_Item"
                                                 "  Where A.ID_Cotacao = %1"
                                                 "  Group By A.ID_Cotacao_Item")
                                      .arg(vx::sqlNumber(cotacao)));
    std::map<int, QDate> necessidade;
    for (cdsRequisicao.first(); !cdsRequisicao.eof(); cdsRequisicao.next()) {
        const vx::Field *prazo = cdsRequisicao.fieldByName(QStringLiteral("Prazo_Requisicao_Item"));
        // An item whose requisitions have no date stays out of this map, and its PRAZO cell is
        // left blank. Otherwise the query gives the earliest one: dates of 10 May and 2 May yield
        // 2 May.
        if (!prazo->isNull())
            necessidade[int(cdsRequisicao.fieldByName(QStringLiteral("ID_Cotacao_Item"))->asInteger())] = prazo->asDate();
    }

    // One row per item that is not cancelled, in item order.
    std::map<int, int> linhaDoItem;
    // Keeps the exact quantity for the totals, so that they need not be parsed back from the
    // formatted cell.
    std::map<int, vx::Decimal> quantidadeDaLinha;
    Linha = kCQ_Mapa_Linhas_Titulo;
    if (cdsCotacao_Item.active()) {
        // Rows are reserved for all items and given back one by one for the cancelled ones. Five
        // items with one cancelled: 2 + 5 = 7 rows, then 6, with the items in rows 2 to 5.
        grade->setRowCount(kCQ_Mapa_Linhas_Titulo + cdsCotacao_Item.recordCount());
        const vx::Bookmark atual = cdsCotacao_Item.bookmark();
        for (cdsCotacao_Item.first(); !cdsCotacao_Item.eof(); cdsCotacao_Item.next()) {
            if (Item_Atual("ID_Status_Cotacao_Item") == kCQ_Item_Cancelado) {
                grade->setRowCount(grade->rowCount() - 1);
                continue;
            }
            const int item = Item_Atual("ID_Cotacao_Item");
            const vx::Field *quantidade = cdsCotacao_Item.fieldByName(QStringLiteral("Quantidade_Cotacao_Item"));
            const auto prazo = necessidade.find(item);
            grade->setRowTexts(Linha, {QString::number(item), cdsCotacao_Item.fieldByName(QStringLiteral("Descricao_Item"))->asString(),
                                       vx::formatFloat(QStringLiteral("#0.000"), quantidade->asDecimal()),
                                       cdsCotacao_Item.fieldByName(QStringLiteral("Codigo_Unidade"))->asString(),
                                       prazo == necessidade.end() ? QString() : vx::formatDateTime(QStringLiteral("dd/mm/yyyy"), prazo->second)});
            linhaDoItem[item] = Linha;
            quantidadeDaLinha[Linha] = quantidade->asDecimal();
            ++Linha;
        }
        // The walk ended past the last item, so the user's selection is restored, provided there
        // is still a row it refers to.
        if (cdsCotacao_Item.bookmarkValid(atual))
            cdsCotacao_Item.gotoBookmark(atual);
    }
    // The row just after the last item. It is saved because the price pass overwrites Linha; with
    // four items it is 6, which becomes the totals row.
    const int ultimaLinhaItem = Linha;

    // One column per supplier, in the supplier grid's order.
    std::map<int, int> colunaDoFornecedor;
    const int fornecedores = cdsFornecedores.active() ? cdsFornecedores.recordCount() : 0;
    // The first supplier goes into column 5, right after the item columns; three suppliers give 8
    // columns in all.
    grade->setColumnCount(kCQ_Mapa_Colunas_Item + fornecedores);
    Coluna = kCQ_Mapa_Colunas_Item;
    if (fornecedores > 0) {
        const vx::Bookmark atual = cdsFornecedores.bookmark();
        for (cdsFornecedores.first(); !cdsFornecedores.eof(); cdsFornecedores.next()) {
            grade->setColumnWidth(Coluna, 130);
            grade->setCell(0, Coluna, cdsFornecedores.fieldByName(QStringLiteral("Nome_Fantasia"))->asString());
            grade->setCell(1, Coluna, QStringLiteral("UNITÁRIO   -   TOTAL"));
            colunaDoFornecedor[int(cdsFornecedores.fieldByName(QStringLiteral("ID_Terceiro"))->asInteger())] = Coluna;
            ++Coluna;
        }
        if (cdsFornecedores.bookmarkValid(atual))
            cdsFornecedores.gotoBookmark(atual);
    }

    // The price rows of the active items: each fills its item's row in its supplier's column.
    Reabrir_Tabela(cdsItem_Terceiro,
                   QStringLiteral("Select B.Razao_Social, B.Nome_Fantasia,"
                                  " Case When D.ID_Produto Is Null Then D.Descricao_Cotacao_Item Else E.Descricao_Produto End as Descricao_Item,"
                                  " A.ID_Cotacao, A.ID_Cotacao_Item, A.ID_Terceiro, A.Preco_Unitario_Cotacao, A.Prazo_de_Entrega,"
                                  " A.Cotacao_Item_Aprovado,"
                                  " (Select C.Descricao_Resu_Cond_Pagto From PG_Condicao_Pagamento C"
                                  " Where C.ID_Condicao_Pagamento = A.ID_Condicao_Pagamento) as Descricao_Resu_Cond_Pagto"
                                  "  From CO_Cotacao_Item_Terceiro A"
                                  "  Inner Join PG_Terceiro B On B.ID_Terceiro = A.ID_Terceiro"
                                  "  Inner Join CO_Cotacao_Item D On D.ID_Cotacao = A.ID_Cotacao and D.ID_Cotacao_Item = A.ID_Cotacao_Item"
                                  " and D.ID_Status_Cotacao_Item = 1"
                                  "  Left Outer Join CE_Produto E On E.ID_Produto = D.ID_Produto"
                                  "  Where A.ID_Cotacao = %1    and A.ID_Empresa = %2"
                                  " Order by A.ID_Cotacao_Item, B.Razao_Social")
                       .arg(vx::sqlNumber(cotacao), vx::sqlNumber(frmMain->Empresa_Atual)));
    std::map<int, vx::Decimal> totalDaColuna;
    std::map<int, QString> prazoDaColuna;
    std::map<int, QString> condicaoDaColuna;
    for (cdsItem_Terceiro.first(); !cdsItem_Terceiro.eof(); cdsItem_Terceiro.next()) {
        const auto linha = linhaDoItem.find(int(cdsItem_Terceiro.fieldByName(QStringLiteral("ID_Cotacao_Item"))->asInteger()));
        const auto coluna = colunaDoFornecedor.find(int(cdsItem_Terceiro.fieldByName(QStringLiteral("ID_Terceiro"))->asInteger()));
        // Items and suppliers were loaded earlier than these prices. A price row whose item or
        // supplier is not in the grid has no cell to go to and is skipped.
        if (linha == linhaDoItem.end() || coluna == colunaDoFornecedor.end())
            continue;
        Linha = linha->second;
        Coluna = coluna->second;
        // Creates the cell's entry even if no price follows, so an approval without a price can
        // still be coloured.
        TPreco_Mapa &celula = Precos_Mapa_[{Linha, Coluna}];
        celula.Aprovado = cdsItem_Terceiro.fieldByName(QStringLiteral("Cotacao_Item_Aprovado"))->asString() == QLatin1String("S");
        const vx::Field *preco = cdsItem_Terceiro.fieldByName(QStringLiteral("Preco_Unitario_Cotacao"));
        if (preco->isNull())
            continue; // not priced: an empty cell, out of the totals and of the lowest price
        const vx::Decimal unitario = preco->asDecimal();
        celula.Preco = unitario;
        const auto menor = Menor_Preco_Linha_.find(Linha);
        // Keeps the lowest unit price seen for the row, starting from the first one. The
        // comparison is strict, so an equal price changes nothing here; ties are settled when
        // painting.
        if (menor == Menor_Preco_Linha_.end() || unitario < menor->second)
            Menor_Preco_Linha_[Linha] = unitario;
        // The row's quantity times the unit price: 2.500 at 10.00 gives 25.00. The exact product
        // is added to the column's total, and formatting affects only the text.
        const vx::Decimal total = quantidadeDaLinha[Linha] * unitario;
        grade->setCell(Linha, Coluna, QStringLiteral(" R$ ") + cqValor_Mapa(unitario) + QStringLiteral("   -   ") + QStringLiteral(" R$ ")
                                          + cqValor_Mapa(total));
        totalDaColuna[Coluna] = totalDaColuna[Coluna] + total;
        const vx::Field *entrega = cdsItem_Terceiro.fieldByName(QStringLiteral("Prazo_de_Entrega"));
        // One date and one payment condition are kept per supplier, and each priced row replaces
        // the previous ones. As rows arrive in item order, the last priced item decides: 10 May
        // for item 1 and 12 May for item 2 shows 12 May, and a missing date on item 2 shows a
        // blank.
        prazoDaColuna[Coluna] = entrega->isNull() || !entrega->asDate().isValid()
                                    ? QString()
                                    : vx::formatDateTime(QStringLiteral("dd/mm/yyyy"), entrega->asDate());
        condicaoDaColuna[Coluna] = cdsItem_Terceiro.fieldByName(QStringLiteral("Descricao_Resu_Cond_Pagto"))->asString();
    }

    // The totals, delivery dates and payment conditions of each supplier.
    if (cdsItem_Terceiro.isEmpty()) {
        grade->widenColumnsToTexts();
        return;
    }
    // Room for totals, delivery dates and payment conditions below the items: with the totals in
    // row 6 the grid grows to 9 rows. Their captions use column 4, the last one before the
    // suppliers.
    grade->setRowCount(ultimaLinhaItem + 3);
    grade->setCell(ultimaLinhaItem, 4, QStringLiteral("TOTAIS:"));
    grade->setCell(ultimaLinhaItem + 1, 4, QStringLiteral("PRAZO ENT.:"));
    grade->setCell(ultimaLinhaItem + 2, 4, QStringLiteral("COND. PGTO.:"));
    for (Coluna = kCQ_Mapa_Colunas_Item; Coluna < grade->columnCount(); ++Coluna) {
        // A supplier with no priced item has no entry yet; the lookup then creates an empty one,
        // so its total is zero and its date and condition are blank.
        Total_Coluna = totalDaColuna[Coluna];
        grade->setCell(ultimaLinhaItem, Coluna, QStringLiteral("R$ ") + cqValor_Mapa(Total_Coluna));
        grade->setCell(ultimaLinhaItem + 1, Coluna, prazoDaColuna[Coluna]);
        grade->setCell(ultimaLinhaItem + 2, Coluna, condicaoDaColuna[Coluna]);
    }
    grade->widenColumnsToTexts();
}

void TfrmCO_Cotacao::strgridMapa_ConcorrenciaDrawCell(int Linha_Celula, int Coluna_Celula, vx::DBGridCellStyle &Estilo) const
{
    // A price cell needs an item number in column 0 and a supplier name in row 0. The closing rows
    // have no text in column 0 and column 4 has no name above it, so both are left in the normal
    // style.
    if (Coluna_Celula < 4 || Linha_Celula < kCQ_Mapa_Linhas_Titulo || strgridMapa_Concorrencia->cell(Linha_Celula, 0).isEmpty()
        || strgridMapa_Concorrencia->cell(0, Coluna_Celula).isEmpty())
        return;
    const auto preco = Precos_Mapa_.find({Linha_Celula, Coluna_Celula});
    if (preco == Precos_Mapa_.end())
        return;
    // Approval is tested first and wins: an approved cell keeps that colour even when it also has
    // the lowest price.
    if (preco->second.Aprovado) {
        Estilo.background = kCQ_Cor_Aprovado;
        Estilo.foreground = Qt::black;
        return;
    }
    // An entry without a value is a supplier that has not priced the item; it must be ruled out
    // before the value is read below.
    if (!preco->second.Preco)
        return;
    const auto menor = Menor_Preco_Linha_.find(Linha_Celula);
    // Painted when no price in the row is lower, so ties are all marked: with 10, 10 and 12 the
    // first two turn blue. A price of zero is not marked.
    if (*preco->second.Preco > vx::Decimal() && menor != Menor_Preco_Linha_.end() && !(menor->second < *preco->second.Preco)) {
        Estilo.background = kCQ_Cor_Menor_Preco;
        Estilo.foreground = Qt::white;
    }
}

void registerWindows_UfrmCO_Cotacao()
{
    // Other windows open this one by this text and not by its type, so the name has to stay the
    // same as the one they pass to the registry.
    vx::registerWindow<TfrmCO_Cotacao>(QStringLiteral("TfrmCO_Cotacao"));
}
