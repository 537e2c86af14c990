/*
 * Builds a purchase order's spreadsheet from a single query and drives the dialog that asks where
 * to save it. Showing the dialog takes the order, supplier and proposed name from its Qt
 * properties, so these must be set before it is shown. The export click turns the typed name into
 * a full path, fills one sheet, saves it, opens the file and closes the dialog. Filling opens the
 * item dataset, reads the header from its first record, walks it once for the item rows, then
 * returns to the first record for the notes. Row positions derive from the number of items, so the
 * header, grid and notes share the same row constants.
 */
#include "client/purchasing/UfrmCO_Pedido_Exportacao_Planilha_CSN.h"

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Consultas.h"
#include "client/shell/Rotinas_Texto.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmEMail_Gerenciador.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/UfrmShow_Message.h"

#include "platform/dataset/Field.h"
#include "platform/files/XlsxWorkbook.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/DirectoryEdit.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/WindowRegistry.h"
#include "platform/widgets/PublicFields.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QStandardPaths>
#include <QUrl>

#include <algorithm>

namespace Planilha_CSN {

// Colours are 0xRRGGBB. Black marks the form's fixed labels and blue the data filled in from the
// order.
constexpr int kPreto = 0x000000;
constexpr int kAzul = 0x0000FF;
constexpr int kLinhas_Grade = 20;   // the grid always shows twenty item lines
// Rows 1 to 8 hold the header, row 9 the two banners and rows 10 and 11 the column titles, so
// items begin at 12. Moving any of those blocks means changing this value too.
constexpr int kPrimeira_Linha_Item = 12;
// Last row of the side frame drawn with fixed limits. The notes block draws its own sides because
// it ends below this row.
constexpr int kUltima_Linha_Quadro = 34;
// For this product subgroup the dimension text is only thickness and width.
constexpr int kSubGrupo_Sem_Comprimento = 2;

// One column of the item grid. The table below must stay in sheet order from A to K, because the
// widths are applied by a running column number and not by the letter.
struct Coluna_Cabecalho {
    const char *coluna;
    // Stored as UTF-8, since titles carry accents; it is decoded with fromUtf8 when written.
    const char *titulo;
    double largura;
};

const Coluna_Cabecalho kColunas[] = {
    {"A", "Item", 4},        {"B", "Dimensão", 12}, {"C", "Produto/Especif./Embalagem", 31}, {"D", "Quant. TON", 8},
    {"E", "Marcação Especial", 10}, {"F", "Uso", 19.45}, {"G", "Prev. Entrega", 9.86}, {"H", "LTQ", 4},
    {"I", "Preço", 11},      {"J", "IR", 4.5},      {"K", "NE/Item", 8.86},
};

// "2.50" → "2,5", "1200.00" → "1200".
QString Numero_Dimensao(double valor)
{
    // Rounds to two decimals, so 2.656 becomes "2.66". QString::number always writes a point
    // whatever the locale, which the steps below rely on.
    QString texto = QString::number(valor, 'f', 2);
    // The fixed two decimals guarantee a point in the text, so this loop stops there and cannot
    // eat zeros of the whole part: "1200.00" ends as "1200." and 0 as "0.".
    while (texto.endsWith(QLatin1Char('0')))
        texto.chop(1);
    if (texto.endsWith(QLatin1Char('.')))
        texto.chop(1);
    return texto.replace(QLatin1Char('.'), QLatin1Char(','));
}

// Cell address from column letter and row: "A" and 12 give "A12".
QString Linha(const char *coluna, int linha) { return QString::fromLatin1(coluna) + QString::number(linha); }

// Range address from two corners: "A", 1, "K", 35 give "A1:K35".
QString Faixa(const char *de, int linhaDe, const char *ate, int linhaAte)
{
    return Linha(de, linhaDe) + QLatin1Char(':') + Linha(ate, linhaAte);
}

} // namespace Planilha_CSN

TfrmCO_Pedido_Exportacao_Planilha_CSN::TfrmCO_Pedido_Exportacao_Planilha_CSN(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmCO_Pedido_Exportacao_Planilha_CSN"));
    setWindowTitle(QStringLiteral("Exportacao  do Pedido de Compra CSN para Planilha"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    // The dataset uses the main window's connection, so frmMain must exist before this dialog is
    // created. No data is read until the export runs.
    cdsCO_Pedido_Item.bind(frmMain->Conexao(), QStringLiteral("SCO"), QStringLiteral("dspCO_Pedido_Item"));

    vx::FormBuilder form(this);
    auto grupo = form.group(QStringLiteral("gbArquivo_a_Ser_Gerado"), QStringLiteral("Arquivo a Ser Gerado"));
    fneArquivo_a_Ser_Gerado = grupo.add(QStringLiteral("fneArquivo_a_Ser_Gerado"), new vx::DirectoryEdit, QStringLiteral("Arquivo a Ser Gerado"));
    fneArquivo_a_Ser_Gerado->setSaveFile(QStringLiteral("Planilha a ser exportada"), QStringLiteral("xlsx"),
                                         QStringLiteral("Planilha do Excel (*.xlsx)"));
    fneArquivo_a_Ser_Gerado->lineEdit()->setMinimumWidth(fneArquivo_a_Ser_Gerado->fontMetrics().horizontalAdvance(QString(48, QLatin1Char('W'))));
    auto botoes = form.row();
    botoes.stretch();
    btnExportar = botoes.button(QStringLiteral("btnExportar"), QStringLiteral("&Exportar"), [this] { btnExportarClick(); });
}

void TfrmCO_Pedido_Exportacao_Planilha_CSN::showEvent(QShowEvent *event)
{
    // Spontaneous show events come from the window system, for example when a minimised window is
    // restored. Skipping them keeps a file name the user has already typed from being replaced by
    // the proposed one.
    if (!event->spontaneous()) {
        vx::takeProperty(this, "ID_Pedido_Compra_Selecionado", ID_Pedido_Compra_Selecionado);
        vx::takeProperty(this, "ID_Terceiro_Selecionado", ID_Terceiro_Selecionado);
        vx::takeProperty(this, "Nome_Pasta_de_Trabalho", Nome_Pasta_de_Trabalho);
        fneArquivo_a_Ser_Gerado->setText(Nome_Pasta_de_Trabalho);
    }
    QDialog::showEvent(event);
}

// Returns one row per item, with the order's own columns (alias B) repeated on every row, so the
// same result serves header, items and notes. The left joins keep an item whose type, quality,
// payment condition or transport is missing; the inner join drops one whose product does not
// exist. An order without items returns no row at all, hence no order data either.
QString TfrmCO_Pedido_Exportacao_Planilha_CSN::Sentenca_Itens(int ID_Pedido_Compra)
{
    return QStringLiteral(
               "Select B.ID_Terceiro_Entrega, A.ID_Pedido_Compra_Item, C.Espessura, C.Largura, C.Comprimento, D.ID_SubGrupo_Produto,"
               " E.Descricao_Qualidade_Material, A.Quantidade_Pedido, A.Nr_Pedido_no_Fornecedor as Marcacao_Especial,"
               " 'CORTE DE CHAPAS' as Uso, A.Data_Previsao_Entrega, A.Preco_Pedido, B.Faixa_de_Peso, B.Endereco_para_Cobranca,"
               " B.Endereco_para_Beneficiamento, B.CO_Pedido_Observacao, F.Descricao_Resu_Cond_Pagto, G.Descricao_Tipo_Transporte,"
               " B.ID_CO_Tipo_Pedido"
               " From CO_Pedido_Item A"
               " Inner Join CO_Pedido B On B.ID_Pedido_Compra = A.ID_Pedido_Compra"
               " Inner Join CE_Produto C On C.ID_Produto = A.ID_Produto"
               " Left Join CE_Tipo_Produto D On D.ID_Tipo_Produto = C.ID_Tipo_Produto"
               " Left Join CQ_Qualidade_Material E On E.ID_Qualidade_Material = C.ID_Qualidade_Material"
               " Left Join PG_Condicao_Pagamento F On F.ID_Condicao_Pagamento = B.ID_Condicao_Pagamento"
               " Left Join PG_Tipo_Transporte G On G.ID_Tipo_Transporte = B.ID_Tipo_Transporte"
               " Where A.ID_Pedido_Compra = %1"
               " Order By A.ID_Pedido_Compra_Item")
        .arg(vx::sqlNumber(ID_Pedido_Compra));
}

// With 2.5, 1200 and 3000 the result is "2,5x1200x3000"; for subgroup 2 it is "2,5x1200".
QString TfrmCO_Pedido_Exportacao_Planilha_CSN::Dimensao(double Espessura, double Largura, double Comprimento, int ID_SubGrupo_Produto)
{
    using namespace Planilha_CSN;
    QString texto = Numero_Dimensao(Espessura) + QLatin1Char('x') + Numero_Dimensao(Largura);
    if (ID_SubGrupo_Produto != kSubGrupo_Sem_Comprimento)
        texto += QLatin1Char('x') + Numero_Dimensao(Comprimento);
    return texto;
}

// Three outcomes: a fixed sentence, the note kept in the current company's parameters, or nothing.
// Types 6, 9 and 12, like any number not listed, fall to the empty result, so a new order type
// prints no clause until it is added here.
QString TfrmCO_Pedido_Exportacao_Planilha_CSN::Clausula_Tipo_Pedido(int ID_CO_Tipo_Pedido)
{
    switch (ID_CO_Tipo_Pedido) {
    case 5: case 10: case 13: case 14:
        return QStringLiteral("NÃO ACEITAMOS NENHUM TIPO DE SEÇÃO DE CRÉDITO A TERCEIROS.");
    case 1: case 2: case 3: case 4: case 7: case 8: case 11:
        // IsNull turns an unset note into an empty text inside the query itself.
        return Select_Generico_Valor_SCO(QStringLiteral("Select IsNull(Nota_Portal_Fornecedor, '')  From CO_Parametro  Where ID_Empresa = ")
                                         + vx::sqlNumber(frmMain->Empresa_Atual));
    default:
        return {};
    }
}

// Each forbidden character is replaced one for one, so "CSN 10/3" becomes "CSN 10_3", and the cut
// to 31 comes last. A blank name stays empty, which the caller checks before naming the sheet.
QString TfrmCO_Pedido_Exportacao_Planilha_CSN::Nome_Planilha(const QString &Nome)
{
    QString nome = Nome.trimmed();
    for (QChar &c : nome)
        if (QStringLiteral("[]:*?/\\").contains(c))
            c = QLatin1Char('_');
    return nome.left(31);
}

// "pedido" becomes "pedido.xlsx" in the documents folder, and "csn/pedido" goes into a subfolder
// there. An absolute path keeps its folder. The extension test ignores case, so "A.XLSX" is left
// alone, while "a.xls" becomes "a.xls.xlsx".
QString TfrmCO_Pedido_Exportacao_Planilha_CSN::Caminho_Arquivo(const QString &Nome)
{
    QString caminho = QDir::fromNativeSeparators(Nome.trimmed());
    if (!caminho.endsWith(QStringLiteral(".xlsx"), Qt::CaseInsensitive))
        caminho += QStringLiteral(".xlsx");
    if (QFileInfo(caminho).isRelative())
        caminho = QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)).filePath(caminho);
    return caminho;
}

void TfrmCO_Pedido_Exportacao_Planilha_CSN::btnExportarClick()
{
    const QString nome = fneArquivo_a_Ser_Gerado->text().trimmed();
    // Must come before the path is built: an empty name would otherwise turn into a file called
    // just ".xlsx" in the documents folder.
    if (nome.isEmpty()) {
        vx::information(QStringLiteral("Obrigatório informar o nome do arquivo a ser Exportado!"));
        return;
    }
    const QString caminho = Caminho_Arquivo(nome);
    {
        // A failure on the way hides the wait window and leaves nothing written.
        Mensagem_Aguarde aguarde;
        vx::XlsxWorkbook pasta;
        vx::XlsxSheet &planilha = pasta.addSheet();
        Preencher_Planilha_Pedido(planilha);
        planilha.setPage(vx::XlsxOrientation::Landscape, vx::XlsxPaper::A4, 5);
        pasta.save(caminho);
    }
    // Placed after the block so that the workbook and the wait window are already destroyed when
    // the other program starts. An exception while filling or saving skips both this call and
    // accept(), so the dialog stays open for another try.
    Abrir_pelo_Desktop(QUrl::fromLocalFile(caminho));
    accept();
}

void TfrmCO_Pedido_Exportacao_Planilha_CSN::Preencher_Planilha_Pedido(vx::XlsxSheet &Planilha)
{
    using namespace Planilha_CSN;
    // The sheet takes the name received from the caller, not the one typed in the dialog, so
    // editing the file name leaves the sheet name unchanged.
    if (const QString nome = Nome_Planilha(Nome_Pasta_de_Trabalho); !nome.isEmpty())
        Planilha.setName(nome);
    Reabrir_Tabela(cdsCO_Pedido_Item, Sentenca_Itens(ID_Pedido_Compra_Selecionado));
    cdsCO_Pedido_Item.first();
    // Reads from the record the dataset is on at the time of the call, so the position matters:
    // first record for header and notes, each record in turn inside the item loop.
    auto campo = [this](const char *nome) { return cdsCO_Pedido_Item.fieldByName(QString::fromLatin1(nome)); };
    const int itens = cdsCO_Pedido_Item.recordCount();
    // The notes start right below the grid: row 32 for up to twenty items, row 37 for 25 items,
    // which occupy rows 12 to 36.
    const int linhaNotas = std::max(kPrimeira_Linha_Item + kLinhas_Grade, kPrimeira_Linha_Item + itens);
    // The notes take four rows, so the last row is 35 for up to twenty items and 40 for 25. The
    // font is applied down to here.
    const int ultimaLinha = std::max(kUltima_Linha_Quadro, linhaNotas + 3);

    Planilha.setFontName(Faixa("A", 1, "K", ultimaLinha), QStringLiteral("Times New Roman"));

    // Header block: labels in A and F, values in C and G, each row underlined.
    const int terceiroEmpresa = Retornar_Terceiro_Empresa_Atual();
    // The programme month comes from the first item only, even when later items have other
    // delivery dates.
    const QDate entrega = campo("Data_Previsao_Entrega")->asDate();
    // The month has no leading zero and the year is padded to four digits. Without a valid date
    // the text is empty and the cell is left unwritten.
    const QString mes = entrega.isValid() ? QStringLiteral("%1/%2").arg(entrega.month()).arg(entrega.year(), 4, 10, QLatin1Char('0')) : QString();
    // Entry i goes to sheet row i + 1, and its four texts go to columns A, C, F and G in that
    // order.
    const QString cabecalho[8][4] = {
        {QStringLiteral("Fornecedor: "), Retornar_Nome_Fantasia_Terceiro(ID_Terceiro_Selecionado), {}, {}},
        {QStringLiteral("Empresa: "), Retornar_Razao_Social_Terceiro(terceiroEmpresa), QStringLiteral("Mês da Programação: "), mes},
        {QStringLiteral("End. Faturamento: "), Retornar_Endereco_Completo_Terceiro(terceiroEmpresa), QStringLiteral("Condição de Pagamento: "),
         campo("Descricao_Resu_Cond_Pagto")->asString()},
        {QStringLiteral("End. de Remessa: "), {}, QStringLiteral("Condição de Venda: "), {}},
        {QStringLiteral("Beneficiador: "), Retornar_Razao_Social_Terceiro(int(campo("ID_Terceiro_Entrega")->asInteger())),
         QStringLiteral("Certificado: "), QStringLiteral("Para todos os itens")},
        {QStringLiteral("End. Beneficiador: "), campo("Endereco_para_Beneficiamento")->asString(), QStringLiteral("Faixa de Peso: "),
         campo("Faixa_de_Peso")->asString()},
        {QStringLiteral("Cobrança: "), campo("Endereco_para_Cobranca")->asString(), QStringLiteral("Diâmetro Externo: "), {}},
        {QStringLiteral("Via de Transporte: "), campo("Descricao_Tipo_Transporte")->asString(), QStringLiteral("Interno: "), {}},
    };
    for (int i = 0; i < 8; ++i) {
        const int linha = i + 1;
        const std::pair<const char *, int> celulas[] = {{"A", kPreto}, {"C", kAzul}, {"F", kPreto}, {"G", kAzul}};
        for (int j = 0; j < 4; ++j) {
            const QString celula = Linha(celulas[j].first, linha);
            // An empty text writes no content, but the cell still gets its colour and size below,
            // so a value typed there later matches the rest.
            if (!cabecalho[i][j].isEmpty())
                Planilha.setText(celula, cabecalho[i][j]);
            Planilha.setFontColor(celula, celulas[j].second);
            Planilha.setFontSize(celula, 10);
        }
        Planilha.setBorder(Faixa("A", linha, "K", linha), vx::XlsxEdge::Bottom, vx::XlsxBorder::Thick);
    }

    // Row 9: who fills what.
    for (const auto &[faixa, texto] : {std::pair{QStringLiteral("A9:H9"), QStringLiteral("PREENCHIMENTO PELO CLIENTE")},
                                       std::pair{QStringLiteral("I9:K9"), QStringLiteral("USO EXCLUSIVO CSN")}}) {
        Planilha.merge(faixa);
        // The first two characters of the range are its top-left cell ("A9:H9" gives "A9"), the
        // one whose content a merged range shows. This works only while the column has one letter
        // and the row one digit.
        Planilha.setText(faixa.left(2), texto);
        Planilha.setFontColor(faixa, kPreto);
        Planilha.setBold(faixa);
        Planilha.setFontSize(faixa, 11);
        Planilha.setAlignment(faixa, vx::XlsxAlign::Center);
        Planilha.setBorders(faixa);
    }

    // Column headers over rows 10 and 11.
    int numero = 1;
    for (const Coluna_Cabecalho &c : kColunas) {
        // Each title spans two merged rows, so its text and font go to the row 10 cell alone.
        const QString faixa = Faixa(c.coluna, 10, c.coluna, 11);
        Planilha.merge(faixa);
        Planilha.setWrapText(faixa);
        Planilha.setBorders(faixa);
        const QString celula = Linha(c.coluna, 10);
        Planilha.setText(celula, QString::fromUtf8(c.titulo));
        Planilha.setBold(celula);
        Planilha.setFontSize(celula, 10);
        Planilha.setAlignment(celula, QLatin1String(c.coluna) == QLatin1String("H") ? vx::XlsxAlign::Left : vx::XlsxAlign::Center);
        Planilha.setColumnWidth(numero++, c.largura);
    }

    // Item area formats, the bordered grid and the outer frame.
    const int fimItens = 11 + itens;
    Planilha.setFontColor(Faixa("A", 11, "K", fimItens), kAzul);
    Planilha.setAlignment(Faixa("B", 11, "G", fimItens), vx::XlsxAlign::Center);
    Planilha.setFontSize(Faixa("C", 11, "C", fimItens), 7);
    Planilha.setNumberFormat(Faixa("D", 11, "D", fimItens), QStringLiteral("0.000"));
    Planilha.setNumberFormat(Faixa("G", 11, "G", fimItens), QStringLiteral("dd/mm/yyyy"));
    // The part after the semicolon shows negative prices in parentheses; "_)" reserves the width
    // of a parenthesis so that positive ones line up with them.
    Planilha.setNumberFormat(Faixa("I", 11, "I", fimItens), QStringLiteral("\"R$ \"#,##0.00_);(\"R$ \"#,##0.00)"));
    Planilha.setBorders(QStringLiteral("A11:K32"));
    Planilha.setBorder(QStringLiteral("A1:K1"), vx::XlsxEdge::Top, vx::XlsxBorder::Thick);
    Planilha.setBorder(Faixa("A", 1, "A", kUltima_Linha_Quadro), vx::XlsxEdge::Left, vx::XlsxBorder::Thick);
    Planilha.setBorder(Faixa("K", 1, "K", kUltima_Linha_Quadro), vx::XlsxEdge::Right, vx::XlsxBorder::Thick);

    // The items, one per row from row 12.
    int linha = kPrimeira_Linha_Item;
    // The row counter outlives the loop, and the blank lines continue from where it stops. Columns
    // H, J and K receive no value for an item.
    for (; !cdsCO_Pedido_Item.eof(); cdsCO_Pedido_Item.next(), ++linha) {
        Planilha.setText(Linha("A", linha), Preencher_Zeros_Esquerda(campo("ID_Pedido_Compra_Item")->asString(), 2));
        Planilha.setText(Linha("B", linha), Dimensao(campo("Espessura")->asFloat(), campo("Largura")->asFloat(),
                                                     campo("Comprimento")->asFloat(), int(campo("ID_SubGrupo_Produto")->asInteger())));
        Planilha.setText(Linha("C", linha), campo("Descricao_Qualidade_Material")->asString());
        Planilha.setNumber(Linha("D", linha), campo("Quantidade_Pedido")->asFloat());
        Planilha.setText(Linha("E", linha), campo("Marcacao_Especial")->asString());
        Planilha.setText(Linha("F", linha), campo("Uso")->asString());
        if (const QDate data = campo("Data_Previsao_Entrega")->asDate(); data.isValid())
            Planilha.setDate(Linha("G", linha), data);
        Planilha.setNumber(Linha("I", linha), campo("Preco_Pedido")->asFloat());
        for (const char *c : {"D", "E", "G", "I"})
            Planilha.setAlignment(Linha(c, linha), vx::XlsxAlign::Center);
    }
    // Blank lines keep the grid at twenty lines.
    for (; linha < kPrimeira_Linha_Item + kLinhas_Grade; ++linha) {
        for (const Coluna_Cabecalho &c : kColunas)
            Planilha.setText(Linha(c.coluna, linha), QStringLiteral(" "));
        for (const char *c : {"D", "E", "G", "I"})
            Planilha.setAlignment(Linha(c, linha), vx::XlsxAlign::Center);
    }

    // Notes block: the order's note and the clause of its type.
    cdsCO_Pedido_Item.first();
    const QString notas = Faixa("A", linhaNotas, "K", linhaNotas + 3);
    Planilha.merge(notas);
    // Wrapping is what lets the line break between note and clause show as two lines in the cell.
    Planilha.setWrapText(notas);
    Planilha.setAlignment(Faixa("A", linhaNotas, "K", linhaNotas), vx::XlsxAlign::Left);
    // The content goes to the top-left cell of the merged block. The line break is written even
    // when the note or the clause is empty.
    Planilha.setText(Linha("A", linhaNotas), campo("CO_Pedido_Observacao")->asString().trimmed() + QStringLiteral("\r\n")
                                                 + Clausula_Tipo_Pedido(int(campo("ID_CO_Tipo_Pedido")->asInteger())));
    Planilha.setFontColor(notas, kAzul);
    Planilha.setFontSize(notas, 10);
    Planilha.setBorder(Faixa("A", linhaNotas + 3, "K", linhaNotas + 3), vx::XlsxEdge::Bottom, vx::XlsxBorder::Thick);
    Planilha.setBorder(Faixa("A", linhaNotas, "A", linhaNotas + 3), vx::XlsxEdge::Left, vx::XlsxBorder::Thick);
    Planilha.setBorder(Faixa("K", linhaNotas, "K", linhaNotas + 3), vx::XlsxEdge::Right, vx::XlsxBorder::Thick);
}

void registerWindows_UfrmCO_Pedido_Exportacao_Planilha_CSN()
{
    // The registered name is a plain string, separate from the type, so renaming the class does
    // not change it.
    vx::registerWindow<TfrmCO_Pedido_Exportacao_Planilha_CSN>(QStringLiteral("TfrmCO_Pedido_Exportacao_Planilha_CSN"));
}
