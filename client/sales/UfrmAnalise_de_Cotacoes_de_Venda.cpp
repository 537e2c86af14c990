/*
 * Lists sales quotations chosen through a separate search window and lets the user sort, open and
 * print them. The search hands back an SQL sentence, which is kept in Sentenca_SQL and run by
 * Reabrir_Tabela; the same sentence is run again after a quotation was opened by double click.
 * Sorting is an index on the client dataset, and Campo_Ordenado_Anterior and Ordenacao_Descendente
 * remember it for the next title click. Printing clones the dataset into a report class, whose
 * Montar lays out the bands and whose Visualizar shows the preview.
 */
#include "client/sales/UfrmAnalise_de_Cotacoes_de_Venda.h"

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/UfrmMain.h"

#include "platform/dataset/Field.h"
#include "platform/report/DataSetRows.h"
#include "platform/report/Output.h"
#include "platform/report/Report.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/FieldForm.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/WindowRegistry.h"

#include <QHBoxLayout>
#include <QShowEvent>
#include <QToolButton>
#include <QVBoxLayout>

TfrmAnalise_de_Cotacoes_de_Venda::TfrmAnalise_de_Cotacoes_de_Venda(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmAnalise_de_Cotacoes_de_Venda"));
    setWindowTitle(QStringLiteral("Cotações de Vendas"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    resize(1180, 600);

    using vx::FieldType;
    vx::declareFields(cdsVD_Cotacao, {{"ID_Cotacao_Venda", "N. Cotação", FieldType::Integer, 0, vx::ReadOnly},
                                      {"Descricao_Material_Cotacao", "Descrição Material", FieldType::String, 60},
                                      {"Razao_Social_do_Cliente", "Cliente", FieldType::String, 60},
                                      {"Quantidade_Cotacao_Item_CT", "Qtde.", FieldType::BCD, 18},
                                      {"Valor_Unitario_Item_CT", "Valor Unitário", FieldType::BCD, 18},
                                      {"Descricao_Qualidade_Material", "Qualidade", FieldType::String, 50},
                                      {"Nome_Razao_Representante", "Representante", FieldType::String, 60},
                                      {"Descr_Status_Cotacao_Venda", "Status Cotação", FieldType::String, 50},
                                      {"Descr_Motivo_Cancelamento", "Motivo Cancelamento", FieldType::String, 50},
                                      {"Data_Emissao_CT", "Data Emissão", FieldType::DateTime}});
    vx::Field *quantidade = cdsVD_Cotacao.fieldByName(QStringLiteral("Quantidade_Cotacao_Item_CT"));
    quantidade->setPrecision(18, 3);
    quantidade->setDisplayFormat(QStringLiteral("#,##0.000"));
    // The price is kept with six decimals but displayed with two, so 1.234567 appears as 1.23 in
    // the grid; the quantity above keeps and shows three.
    vx::Field *preco = cdsVD_Cotacao.fieldByName(QStringLiteral("Valor_Unitario_Item_CT"));
    preco->setPrecision(18, 6);
    preco->setDisplayFormat(QStringLiteral("#,##0.00"));
    cdsVD_Cotacao.bind(frmMain->Conexao(), QStringLiteral("SVD"), QStringLiteral("dspVD_Analise_Cotacao"));
    dsVD_Cotacao.setDataSet(&cdsVD_Cotacao);
    // Together with the read-only grid, this keeps the source from putting the dataset into edit
    // mode when the user works in the list.
    dsVD_Cotacao.setAutoEdit(false);

    auto *barra = new QWidget(this);
    barra->setObjectName(QStringLiteral("Too_padrao"));
    auto *layoutBarra = new QHBoxLayout(barra);
    layoutBarra->setContentsMargins(0, 0, 0, 0);
    vx::ToolBarBuilder bar(barra, layoutBarra);
    btnFiltrar = bar.button(QStringLiteral("btnFiltrar"), QStringLiteral("filtrar"), QStringLiteral("Filtrar"), [this] { btnFiltrarClick(); });
    btnImprimir = bar.button(QStringLiteral("btnImprimir"), QStringLiteral("imprimir"), QStringLiteral("Imprimir"), [this] { btnImprimirClick(); });
    btnVisualizar_Cotacao = bar.button(QStringLiteral("btnVisualizar_Cotacao"), QStringLiteral("visualizar"), QStringLiteral("Visualizar Cotação"),
                                       [this] { btnVisualizar_CotacaoClick(); });
    layoutBarra->addStretch();

    vx::FormBuilder form(this);
    form.add(QStringLiteral("Too_padrao"), barra);
    dbgVD_Cotacao = form.add(QStringLiteral("dbgVD_Cotacao"), new vx::DBGrid(&dsVD_Cotacao), QStringLiteral("Cotações"));
    dbgVD_Cotacao->setReadOnly(true);
    dbgVD_Cotacao->setColumns({
        {QStringLiteral("Nome_Razao_Representante"), QStringLiteral("Representante")},
        {QStringLiteral("ID_Cotacao_Venda"), QStringLiteral("N. Cotação")},
        {QStringLiteral("Data_Emissao_CT"), QStringLiteral("Data Emissão")},
        {QStringLiteral("Razao_Social_do_Cliente"), QStringLiteral("Cliente")},
        {QStringLiteral("Descricao_Material_Cotacao"), QStringLiteral("Descrição Material")},
        {QStringLiteral("Valor_Unitario_Item_CT"), QStringLiteral("Vlr. Unitário")},
        {QStringLiteral("Quantidade_Cotacao_Item_CT"), QStringLiteral("Qtde.")},
        {QStringLiteral("Descr_Status_Cotacao_Venda"), QStringLiteral("Status Cotação")},
        {QStringLiteral("Descr_Motivo_Cancelamento"), QStringLiteral("Motivo Cancelamento")},
    });
    dbgVD_Cotacao->onDoubleClick = [this] { dbgVD_CotacaoDblClick(); };
    dbgVD_Cotacao->onTitleClick = [this](vx::Field *campo) { dbgVD_CotacaoTitleClick(campo); };
}

// The members are destroyed before the QWidget base deletes its child widgets, and the grid was
// built with a pointer to dsVD_Cotacao. The dataset is therefore taken off the source here, while
// dataset, source and grid all still exist.
TfrmAnalise_de_Cotacoes_de_Venda::~TfrmAnalise_de_Cotacoes_de_Venda()
{
    dsVD_Cotacao.setDataSet(nullptr);
}

void TfrmAnalise_de_Cotacoes_de_Venda::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The flag limits the automatic search to the first real show. Without it, hiding and showing
    // the window again would ask for a filter once more and could replace the list.
    if (shown_ || event->spontaneous())
        return;
    shown_ = true;
    vx::guarded([this] { FormShow(); });
}

// The window starts with the search. If the user leaves that without a filter, the dataset has not
// been opened yet, which is why the other handlers test active() before they touch it.
void TfrmAnalise_de_Cotacoes_de_Venda::FormShow()
{
    btnFiltrarClick();
}

// The index and the two memory fields have to be cleared together. If the field name stayed behind
// after an ascending sort, the next click on that title would sort descending although the list is
// back in the query's order.
void TfrmAnalise_de_Cotacoes_de_Venda::Retirar_Ordenacao()
{
    cdsVD_Cotacao.setIndexFieldNames(QString());
    Campo_Ordenado_Anterior.clear();
    Ordenacao_Descendente = false;
}

void TfrmAnalise_de_Cotacoes_de_Venda::btnFiltrarClick()
{
    QString sentenca;
    // The first callback marks the search as serving this analysis, and the second copies its
    // answer into the local sentenca by reference. The test below reads sentenca straight after
    // open(), so the search must be finished by the time open() returns.
    vx::WindowRegistry::instance().open(
        QStringLiteral("TfrmProcura_VD_Cotacao"), this, [](QWidget &procura) { procura.setProperty("Filtro_para_Analise_de_Cotacoes", true); },
        [&](QWidget &procura) { sentenca = procura.property("Sentenca_SQL").toString(); });
    // Left without filtering: the list keeps its rows and its query.
    if (sentenca.isEmpty())
        return;
    Sentenca_SQL = sentenca;
    // The new query may bring its own order, so the old sort is dropped before the rows are
    // loaded. The sentence was stored first because the double click runs it again.
    Retirar_Ordenacao();
    Reabrir_Tabela(cdsVD_Cotacao, Sentenca_SQL);
}

// Sorts by the clicked column and toggles the direction. A first click on "Cliente" finds another
// name in Campo_Ordenado_Anterior and sorts ascending; a second finds the same name with
// Ordenacao_Descendente false and sorts descending; a third sorts ascending again. Clicking a
// different title starts over with ascending.
void TfrmAnalise_de_Cotacoes_de_Venda::dbgVD_CotacaoTitleClick(vx::Field *Campo)
{
    if (!Campo || !cdsVD_Cotacao.active() || cdsVD_Cotacao.isEmpty())
        return;
    const QString nome = Campo->fieldName();
    const bool descendente = nome == Campo_Ordenado_Anterior && !Ordenacao_Descendente;
    // Each sort starts from the order the query gave, as a new index would.
    cdsVD_Cotacao.setIndexFieldNames(QString());
    cdsVD_Cotacao.setIndexFieldNames(descendente ? nome + QStringLiteral(" DESC") : nome);
    Campo_Ordenado_Anterior = nome;
    Ordenacao_Descendente = descendente;
    // Moves to the top so that the start of the new order is what the user sees, rather than the
    // row that was current before.
    cdsVD_Cotacao.first();
}

// Opens the quotation of the current row. It does no checks of its own: both callers first make
// sure that the dataset is open and has rows. The number is copied into the callback by value.
void TfrmAnalise_de_Cotacoes_de_Venda::Visualizar_Cotacao()
{
    const int cotacao = int(cdsVD_Cotacao.fieldByName(QStringLiteral("ID_Cotacao_Venda"))->asInteger());
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmVD_Cotacao_Sem_Lucratividade"), this,
                                        [cotacao](QWidget &janela) { janela.setProperty("ID_Cotacao_Atual", cotacao); });
}

// The quotation may have been changed in the window it opens, so the list is queried again
// afterwards. Its number is taken beforehand because reopening loses the current row, and locate()
// then looks for it in the fresh rows. The sort is given up on the way, so the list comes back in
// the query's order.
void TfrmAnalise_de_Cotacoes_de_Venda::dbgVD_CotacaoDblClick()
{
    if (!cdsVD_Cotacao.active() || cdsVD_Cotacao.isEmpty())
        return;
    const vx::Value atual = cdsVD_Cotacao.fieldByName(QStringLiteral("ID_Cotacao_Venda"))->value();
    Visualizar_Cotacao();
    Retirar_Ordenacao();
    Reabrir_Tabela(cdsVD_Cotacao, Sentenca_SQL);
    cdsVD_Cotacao.locate(QStringLiteral("ID_Cotacao_Venda"), atual);
}

// Unlike the double click, the button does not query again: the rows, the sort and the current row
// stay as they were, and a change made in the quotation window does not show until the next query.
void TfrmAnalise_de_Cotacoes_de_Venda::btnVisualizar_CotacaoClick()
{
    if (!cdsVD_Cotacao.active() || cdsVD_Cotacao.isEmpty())
        return;
    Visualizar_Cotacao();
}

void TfrmAnalise_de_Cotacoes_de_Venda::btnImprimirClick()
{
    // An open list without rows passes this test and still goes to the preview; the test stops
    // printing before a first query has run.
    if (!cdsVD_Cotacao.active())
        return;
    TrptAnalise_de_Cotacoes_de_Vendas relatorio;
    relatorio.cdsVD_Cotacao.cloneCursor(cdsVD_Cotacao); // the same rows in the same order
    relatorio.Visualizar(this);
}

// ---- The printed list ----

void TrptAnalise_de_Cotacoes_de_Vendas::Montar(vx::report::Report &Relatorio)
{
    using namespace vx::report;
    Relatorio.setTitle(QStringLiteral("Análise de Cotações"));
    Relatorio.setPageSetup(PageSetup::a4(Orientation::Landscape));

    Band &titulo = Relatorio.titleBand();
    titulo.setHeight(10);
    titulo.addText(QStringLiteral("qrlTitulo"), {0, 1, 277, 7}, QStringLiteral("Análise de Cotações"))
        .setFontSize(12)
        .setBold(true)
        .setAlignment(Qt::AlignHCenter);

    struct Coluna {
        const char *cabecalho, *nome, *campo;
        double x, largura;
        bool numero;
        const char *formato;
    };
    // Positions and widths leave a gap of 1 between neighbours: the first column starts at 1 and
    // is 45 wide, so the second starts at 47. The last ends at 255 + 21 = 276, inside the 277 wide
    // frame. When one column is widened, those to its right must move too.
    const Coluna colunas[] = {
        {"Representante", "qrdbRepresentante", "Nome_Razao_Representante", 1, 45, false, ""},
        {"Cliente", "qrdbCliente", "Razao_Social_do_Cliente", 47, 55, false, ""},
        {"Material", "qrdbMaterial", "Descricao_Material_Cotacao", 103, 60, false, ""},
        {"Status", "qrdbStatus", "Descr_Status_Cotacao_Venda", 164, 25, false, ""},
        {"Motivo Cancelamento", "qrdbMotivo", "Descr_Motivo_Cancelamento", 190, 43, false, ""},
        {"Qtde.", "qrdbQuantidade", "Quantidade_Cotacao_Item_CT", 234, 20, true, "#,##0.000"},
        {"Vlr. Unitário", "qrdbValor_Unitario", "Valor_Unitario_Item_CT", 255, 21, true, "#,##0.00"},
    };
    Band &cabecalho = Relatorio.columnHeader();
    cabecalho.setHeight(7);
    cabecalho.addShape(QStringLiteral("qrsMoldura"), {0, 0, 277, 6}, Shape::Box);
    Band &detalhe = Relatorio.detail();
    detalhe.setHeight(5);
    // Heading and value are built from the same entry with the same x and width, which keeps them
    // aligned in their two bands.
    for (const Coluna &c : colunas) {
        // The heading's name is made from the field's by replacing the four letters "qrdb" with
        // "qrl": "qrdbCliente" gives "qrlCliente". Names in the table must therefore start with a
        // prefix of exactly four characters.
        TextItem &titulo_coluna = cabecalho.addText(QString::fromLatin1(c.nome).replace(0, 4, QStringLiteral("qrl")), {c.x, 1, c.largura, 4},
                                                QString::fromUtf8(c.cabecalho));
        titulo_coluna.setBold(true);
        TextItem &campo = detalhe.addField(QString::fromLatin1(c.nome), {c.x, 0.5, c.largura, 4}, QString::fromLatin1(c.campo));
        // Numbers are right-aligned in heading and value, so that the decimals line up, and use
        // the same formats as the fields of the grid.
        if (c.numero) {
            titulo_coluna.setAlignment(Qt::AlignRight);
            campo.setDisplayFormat(QString::fromLatin1(c.formato)).setAlignment(Qt::AlignRight);
        }
    }
    Band &rodape = Relatorio.pageFooter();
    rodape.setHeight(6);
    // Starts at 200 and is 77 wide, so the right-aligned page number ends at 277, flush with the
    // frame.
    rodape.addText(QStringLiteral("qrlPagina"), {200, 1, 77, 4}).setPageNumber(QStringLiteral("Página: %1")).setAlignment(Qt::AlignRight);
}

void TrptAnalise_de_Cotacoes_de_Vendas::Visualizar(QWidget *Dono)
{
    // The rows, the report and the dataset behind them are used by address, so they have to live
    // until preview() returns. The rows are declared first and thus outlast the report that points
    // to them.
    vx::report::DataSetRows linhas(cdsVD_Cotacao);
    vx::report::Report relatorio;
    Montar(relatorio);
    relatorio.setSource(&linhas);
    vx::report::preview(relatorio, Dono);
}

// The text is the name by which other code opens the window through the registry, so changing it
// means changing those callers as well.
void registerWindows_UfrmAnalise_de_Cotacoes_de_Venda()
{
    vx::registerWindow<TfrmAnalise_de_Cotacoes_de_Venda>(QStringLiteral("TfrmAnalise_de_Cotacoes_de_Venda"));
}
