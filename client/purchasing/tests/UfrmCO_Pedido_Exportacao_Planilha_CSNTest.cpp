// The steel mill's order spreadsheet: the file is read back with the independent reader and
// compared cell by cell with the mill's form (header block, column headers, items, blank
// lines, notes and their clause by order type, page set-up), the empty file name refused.

#include "client/purchasing/UfrmCO_Pedido_Exportacao_Planilha_CSN.h"
#include "client/shell/UfrmEMail_Gerenciador.h"
#include "client/shell/tests/RegistroTeste.h"

#include "platform/widgets/DirectoryEdit.h"
#include "tests/support/XlsxReader.h"

#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QUrl>

using namespace vx::test;

namespace {

// Company 1's own third party 100 (its address in Santos); 40 the mill, 60 the processor.
// Product 1 is of a subgroup-1 type (thickness x width x length), product 2 of subgroup 2.
const QString kCSN_Fixture = QStringLiteral(R"(
INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade) VALUES (1, 'Usuário', 'usuario');
INSERT INTO PG_Empresa (ID_Empresa, Nome_Fantasia_Empresa, ID_Terceiro_Empresa_Atual) VALUES (1, 'Matriz', 100);
INSERT INTO PG_Municipio (ID_Pais, Codigo_Estado, ID_Municipio, Nome_Municipio) VALUES (1, 35, 7, 'Santos');
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Nome_Fantasia, Razao_Social, CNPJ_CPF, Endereco, Numero, Bairro, CEP, ID_Pais,
  Codigo_Estado, ID_Municipio) VALUES
  (100, 1, 'Vandrelux', 'Vandrelux Aços Ltda', '99888777000166', 'Rua A', 10, 'Centro', '11010000', 1, 35, 7),
  (40, 1, 'CSN', 'Companhia Siderúrgica S.A.', '11222333000181', NULL, NULL, NULL, NULL, NULL, NULL, NULL),
  (60, 1, 'Corte Fácil', 'Corte Fácil Beneficiamento Ltda', '55666777000100', NULL, NULL, NULL, NULL, NULL, NULL, NULL);
INSERT INTO CO_Parametro (ID_Empresa, Raiz_CNPJ_Usina_Planilha_Pedido, Nota_Portal_Fornecedor) VALUES (1, '11222333', 'IMPORTANTE: portal');
INSERT INTO PG_Tipo_Transporte (ID_Tipo_Transporte, Descricao_Tipo_Transporte) VALUES (1, 'Rodoviário');
INSERT INTO PG_Condicao_Pagamento (ID_Condicao_Pagamento, ID_Empresa, Descricao_Resu_Cond_Pagto) VALUES (30, 1, '30 DIAS');
INSERT INTO CE_Tipo_Produto (ID_Tipo_Produto, ID_Grupo_Produto, ID_SubGrupo_Produto) VALUES (1, 1, 1), (2, 1, 2);
INSERT INTO CQ_Qualidade_Material (ID_Qualidade_Material, ID_Empresa, Descricao_Qualidade_Material) VALUES (8, 1, 'SAE 1020');
INSERT INTO CE_Produto (ID_Produto, ID_Tipo_Produto, ID_Qualidade_Material, Descricao_Produto, Espessura, Largura, Comprimento) VALUES
  (1, 1, 8, 'Chapa 2 x 1200 x 3000', 2.00, 1200.00, 3000.00), (2, 2, 8, 'Bobina 2,25 x 1200', 2.25, 1200.00, 0);
)");

// Order 77 of the given type with N items (the first of product 1, the others of product 2).
QString csnPedido(int tipo, int itens)
{
    // The order ties the fixture's rows together: 40 as supplier, 60 as delivery third party,
    // condition 30 and transport 1. The note is stored with two blanks at either end so that the
    // trimming checked in the notes cell has something to remove.
    QString sql = QStringLiteral(
                      "INSERT INTO CO_Pedido (ID_Pedido_Compra, ID_Empresa, ID_CO_Tipo_Pedido, ID_Terceiro, ID_Terceiro_Entrega,"
                      " ID_Status_Pedido_Compra, ID_Condicao_Pagamento, ID_Tipo_Transporte, Faixa_de_Peso, Endereco_para_Cobranca,"
                      " Endereco_para_Beneficiamento, CO_Pedido_Observacao) VALUES (77, 1, %1, 40, 60, 3, 30, 1, '5 a 10 t',"
                      " 'Rua da Cobrança, 1', 'Rua do Corte, 2', '  Entregar pela manhã.  ');")
                      .arg(tipo);
    // Item 1 differs from the rest so that each column has two sources: i = 1 gives product 1,
    // 12.5 and 15 March, i = 2 gives product 2, 3 and 20 March. %1 stands twice in the text, so
    // the item number also ends the supplier's number, PX-2 for item 2.
    for (int i = 1; i <= itens; ++i)
        sql += QStringLiteral("INSERT INTO CO_Pedido_Item (ID_Pedido_Compra, ID_Pedido_Compra_Item, ID_Produto, Quantidade_Pedido,"
                              " Preco_Pedido, Data_Previsao_Entrega, Nr_Pedido_no_Fornecedor) VALUES (77, %1, %2, %3, 4321.5, '2024-03-%4', 'PX-%1');")
                   .arg(i)
                   .arg(i == 1 ? 1 : 2)
                   .arg(i == 1 ? QStringLiteral("12.5") : QStringLiteral("3"))
                   .arg(i == 1 ? 15 : 20);
    return sql;
}

// Each test gets its own session holding order 77, a temporary folder and a replaced desktop
// opener. A test calls exportar, then judges the result by the file on disk, by abertos and by the
// messages.
class PlanilhaCSN : public ::testing::Test {
protected:
    // The defaults, type 5 with three items, are what the plain tests run on; the derived class
    // passes the type and item count of its case instead.
    explicit PlanilhaCSN(int tipo = 5, int itens = 3) : session(kCSN_Fixture + csnPedido(tipo, itens))
    {
        session.server.grant({"CO_Cadastro_Pedido_Compra"});
        // The replacement only records the URL and answers true, so an export starts no
        // spreadsheet program. The opener it displaces is kept to be put back at the end.
        anterior = Definir_Abridor_Desktop([this](const QUrl &url) {
            abertos << url;
            return true;
        });
    }
    // The destructor body runs before the members are destroyed, so the lambda, which holds this
    // and writes to abertos, is uninstalled while the list still exists. Without this a later test
    // would call into a dead object.
    ~PlanilhaCSN() override { Definir_Abridor_Desktop(anterior); }

    // Exports order 77 under the given file name; the window's result.
    int exportar(const QString &arquivo, const QString &pasta = QStringLiteral("00000077_PX-1"))
    {
        TfrmCO_Pedido_Exportacao_Planilha_CSN w(&session.main());
        // The order, supplier and sheet name are set before the window is shown, because the file
        // name box is already expected to hold the sheet name when it opens.
        w.setProperty("ID_Pedido_Compra_Selecionado", 77);
        w.setProperty("ID_Terceiro_Selecionado", 40);
        w.setProperty("Nome_Pasta_de_Trabalho", pasta);
        showWindow(&w);
        EXPECT_EQ(w.windowTitle(), "Exportacao  do Pedido de Compra CSN para Planilha");
        EXPECT_EQ(w.fneArquivo_a_Ser_Gerado->text(), pasta);
        // The proposed name is replaced by the caller's, so file name and sheet name differ and
        // the tests can tell which one ends up where.
        w.fneArquivo_a_Ser_Gerado->setText(arquivo);
        click(&w, "btnExportar");
        return w.result();
    }

    QTemporaryDir dir;
    ClientSession session;
    Messages messages;
    QList<QUrl> abertos;
    Abridor_Desktop anterior;
};

// The texts are UTF-8 bytes and must go through QString::fromUtf8 before a comparison, or the
// accented labels would not match.
struct CsnCelula {
    const char *celula;
    const char *texto;
    const char *cor; // "000000" label, "0000FF" value
};

} // namespace

TEST_F(PlanilhaCSN, WritesTheMillsFormCellByCell_SavesAsXlsxAndHandsItToTheDesktopOnce)
{
    // The name is given without an extension on purpose: the export has to add .xlsx itself. The
    // parameterised test passes p.xlsx and finds the file under exactly that name, so an extension
    // already there is not doubled.
    const QString caminho = dir.filePath(QStringLiteral("pedido"));
    EXPECT_EQ(exportar(caminho), QDialog::Accepted);
    // Comparing the whole list checks the count as well as the path. It is an ASSERT because the
    // reader below needs that file.
    ASSERT_EQ(abertos, QList<QUrl>({QUrl::fromLocalFile(caminho + ".xlsx")}));
    const XlsxReader leitor(caminho + ".xlsx");
    ASSERT_EQ(leitor.sheetNames(), QStringList({"00000077_PX-1"}));
    const XlsxReadSheet &s = leitor.sheet(1);

    // The values trace back to the fixture: C1 is the supplier's short name, C2 and C5 are full
    // company names, C3 is joined from the address columns and the municipality. G2 is the
    // delivery month of March 2024, written 3/2024 without a leading zero.
    const CsnCelula cabecalho[] = {
        {"A1", "Fornecedor: ", "000000"},        {"C1", "CSN", "0000FF"},
        {"A2", "Empresa: ", "000000"},           {"C2", "Vandrelux Aços Ltda", "0000FF"},
        {"F2", "Mês da Programação: ", "000000"}, {"G2", "3/2024", "0000FF"},
        {"A3", "End. Faturamento: ", "000000"},  {"C3", "Rua A, 10 - Centro - Santos - CEP: 11010000", "0000FF"},
        {"F3", "Condição de Pagamento: ", "000000"}, {"G3", "30 DIAS", "0000FF"},
        {"A4", "End. de Remessa: ", "000000"},   {"F4", "Condição de Venda: ", "000000"},
        {"A5", "Beneficiador: ", "000000"},      {"C5", "Corte Fácil Beneficiamento Ltda", "0000FF"},
        {"F5", "Certificado: ", "000000"},       {"G5", "Para todos os itens", "0000FF"},
        {"A6", "End. Beneficiador: ", "000000"}, {"C6", "Rua do Corte, 2", "0000FF"},
        {"F6", "Faixa de Peso: ", "000000"},     {"G6", "5 a 10 t", "0000FF"},
        {"A7", "Cobrança: ", "000000"},          {"C7", "Rua da Cobrança, 1", "0000FF"},
        {"F7", "Diâmetro Externo: ", "000000"},  {"A8", "Via de Transporte: ", "000000"},
        {"C8", "Rodoviário", "0000FF"},          {"F8", "Interno: ", "000000"},
    };
    for (const CsnCelula &c : cabecalho) {
        const XlsxReadCell cel = s.cell(c.celula);
        EXPECT_EQ(cel.value, QString::fromUtf8(c.texto)) << c.celula;
        EXPECT_EQ(cel.fontColor, c.cor) << c.celula;
        EXPECT_EQ(cel.fontSize, 10) << c.celula;
        EXPECT_EQ(cel.fontName, "Times New Roman") << c.celula;
    }
    EXPECT_EQ(s.cell("C4").fontColor, "0000FF") << "an empty value cell is still blue";
    // Each of the eight header rows is sampled at its first, a middle and its last column, so a
    // thick line that stops short of K is caught.
    for (int linha = 1; linha <= 8; ++linha)
        for (const char *col : {"A", "E", "K"})
            EXPECT_EQ(s.cell(QString::fromLatin1(col) + QString::number(linha)).borderBottom, "thick") << col << linha;

    // Row 9 and the column headers.
    EXPECT_EQ(s.text("A9"), "PREENCHIMENTO PELO CLIENTE");
    EXPECT_EQ(s.text("I9"), "USO EXCLUSIVO CSN");
    for (const char *c : {"A9", "I9"}) {
        EXPECT_TRUE(s.cell(c).bold);
        EXPECT_EQ(s.cell(c).fontSize, 11);
        EXPECT_EQ(s.cell(c).align, "center");
        EXPECT_TRUE(s.cell(c).border);
    }
    const std::tuple<const char *, const char *, double> colunas[] = {
        {"A", "Item", 4}, {"B", "Dimensão", 12}, {"C", "Produto/Especif./Embalagem", 31}, {"D", "Quant. TON", 8},
        {"E", "Marcação Especial", 10}, {"F", "Uso", 19.45}, {"G", "Prev. Entrega", 9.86}, {"H", "LTQ", 4},
        {"I", "Preço", 11}, {"J", "IR", 4.5}, {"K", "NE/Item", 8.86}};
    // The list is compared in order, not as a set: the two titles of row 9 first, then one pair of
    // rows per column from A10:A11 to K10:K11, and the notes block last.
    QStringList merges = {"A9:H9", "I9:K9"};
    int n = 1;
    for (const auto &[col, titulo, largura] : colunas) {
        const QString c = QString::fromLatin1(col);
        const XlsxReadCell cel = s.cell(c + "10");
        EXPECT_EQ(cel.value, QString::fromUtf8(titulo));
        EXPECT_TRUE(cel.bold && cel.wrap && cel.border) << col;
        EXPECT_EQ(cel.fontSize, 10) << col;
        // LTQ in column H is the one left-aligned header; the other ten are centred.
        EXPECT_EQ(cel.align, c == "H" ? "left" : "center") << col;
        // Stored with the file format's padding of under a character.
        EXPECT_GE(s.columnWidths.at(n), largura) << col;
        // The width is allowed a margin of 0.8, so column A, asked for as 4, may read from 4 up to
        // but not including 4.8. The counter moves on only here, after the lower bound has used
        // the same n.
        EXPECT_LT(s.columnWidths.at(n++), largura + 0.8) << col;
        merges << c + "10:" + c + "11";
    }
    merges << "A32:K35";
    EXPECT_EQ(s.merges, merges);

    // The items: product 1 with its length, product 2 (subgroup 2) without.
    EXPECT_EQ(s.text("A12"), "01");
    // Sizes drop trailing zeros and use a decimal comma: 2.00, 1200.00 and 3000.00 become
    // 2x1200x3000, while 2.25 becomes 2,25.
    EXPECT_EQ(s.text("B12"), "2x1200x3000");
    EXPECT_EQ(s.text("B13"), "2,25x1200");
    EXPECT_EQ(s.text("A14"), "03");
    EXPECT_EQ(s.text("C12"), "SAE 1020");
    EXPECT_EQ(s.cell("C12").fontSize, 7);
    // Quantity, date and price must stay numbers with a display format, so that the mill can
    // calculate with them; text that merely looks right would fail here.
    EXPECT_EQ(s.cell("D12").number(), 12.5);
    EXPECT_EQ(s.cell("D12").numberFormat, "0.000");
    EXPECT_EQ(s.text("E12"), "PX-1");
    EXPECT_EQ(s.text("F12"), "CORTE DE CHAPAS");
    // A spreadsheet date is a count of days from 30 December 1899, so 15 March 2024 is stored as
    // 45366.
    EXPECT_EQ(s.cell("G12").number(), QDate(1899, 12, 30).daysTo(QDate(2024, 3, 15)));
    EXPECT_EQ(s.cell("G12").numberFormat, "dd/mm/yyyy");
    EXPECT_EQ(s.cell("I12").number(), 4321.5);
    EXPECT_EQ(s.cell("I12").numberFormat, "\"R$ \"#,##0.00_);(\"R$ \"#,##0.00)");
    for (const char *c : {"A12", "D12", "I14"})
        EXPECT_EQ(s.cell(c).fontColor, "0000FF") << c;
    for (const char *c : {"B12", "D12", "E12", "G12", "I12"})
        EXPECT_EQ(s.cell(c).align, "center") << c;
    // On an item row these columns stay truly empty, unlike the filler rows further down, whose
    // cells hold a single blank.
    for (const char *c : {"H12", "J12", "K12"})
        EXPECT_EQ(s.text(c), "") << c;
    // Blank lines up to row 31, the grid bordered to row 32, the frame to row 34.
    EXPECT_EQ(s.text("A15"), " ");
    // Three items take rows 12 to 14, and rows 15 to 31 are fillers that bring the grid to its
    // twenty lines.
    EXPECT_EQ(s.text("K31"), " ");
    EXPECT_EQ(s.cell("E31").align, "center");
    EXPECT_TRUE(s.cell("F32").border);
    EXPECT_EQ(s.cell("A34").borderLeft, "thick");
    EXPECT_EQ(s.cell("K34").borderRight, "thick");
    EXPECT_EQ(s.cell("F1").borderTop, "thick");

    // Notes: the trimmed note and the credit clause of type 5.
    EXPECT_EQ(s.text("A32"), QString::fromUtf8("Entregar pela manhã.\r\nNÃO ACEITAMOS NENHUM TIPO DE SEÇÃO DE CRÉDITO A TERCEIROS."));
    // The note and the clause are separated by a line break inside one merged cell, which needs
    // wrapping to show as two lines.
    EXPECT_TRUE(s.cell("A32").wrap);
    EXPECT_EQ(s.cell("A32").align, "left");
    EXPECT_EQ(s.cell("A32").fontColor, "0000FF");
    EXPECT_EQ(s.cell("F35").borderBottom, "thick");

    EXPECT_EQ(s.orientation, "landscape");
    EXPECT_EQ(s.paperSize, 9);
    // The file stores margins in inches, so 5/72 is five points, about 0.069. The tolerance
    // absorbs the rounding of the decimal text in the file.
    for (double m : {s.marginLeft, s.marginRight, s.marginTop, s.marginBottom})
        EXPECT_NEAR(m, 5.0 / 72, 1e-6);
    messages.verify();
}

// A name made only of blanks counts as empty, so the check has to trim before it compares.
TEST_F(PlanilhaCSN, AnEmptyFileNameIsRefused_NothingWrittenNorOpened)
{
    messages.expect(Information, "Obrigatório informar o nome do arquivo a ser Exportado!");
    EXPECT_NE(exportar(QStringLiteral("   ")), QDialog::Accepted);
    messages.verify();
    EXPECT_TRUE(abertos.isEmpty());
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

TEST_F(PlanilhaCSN, TheSaveDialogOffersTheSpreadsheetFilterAndNamesTheFile)
{
    TfrmCO_Pedido_Exportacao_Planilha_CSN w(&session.main());
    showWindow(&w);
    Modals modals;
    // The handler is registered before browse is called, since the dialog is answered while that
    // call is still running.
    modals.expect("dlgDiretorio", [&](QWidget &d) {
        auto &dialogo = dynamic_cast<QFileDialog &>(d);
        EXPECT_EQ(dialogo.windowTitle(), "Planilha a ser exportada");
        EXPECT_EQ(dialogo.acceptMode(), QFileDialog::AcceptSave);
        EXPECT_EQ(dialogo.defaultSuffix(), "xlsx");
        EXPECT_EQ(dialogo.nameFilters(), QStringList({"Planilha do Excel (*.xlsx)"}));
        dialogo.setDirectory(dir.path());
        dialogo.selectFile(dir.filePath("escolhida.xlsx"));
        // QFileDialog declares accept as protected while QDialog has it public. Calling through
        // the base class compiles, and the virtual call still reaches the file dialog's version.
        static_cast<QDialog &>(dialogo).accept(); // the dialog's own accept, as its button does
    });
    w.fneArquivo_a_Ser_Gerado->browse();
    modals.verify();
    // The box may hold the path with the platform's separators, so they are turned into forward
    // slashes before the comparison.
    EXPECT_EQ(QDir::fromNativeSeparators(w.fneArquivo_a_Ser_Gerado->text()), dir.filePath("escolhida.xlsx"));
}

struct CasoNotasCSN {
    int tipo;
    int itens;
    const char *celulaNotas;
    const char *notas;
    const char *ultimoItem; // row of the last item's number
};

// The order type and item count come from the case and have to reach the base constructor, because
// the order is part of the SQL that the session starts with.
class PlanilhaCSNNotas : public PlanilhaCSN, public ::testing::WithParamInterface<CasoNotasCSN> {
protected:
    PlanilhaCSNNotas() : PlanilhaCSN(GetParam().tipo, GetParam().itens) {}
};

TEST_P(PlanilhaCSNNotas, TheNotesFollowTheGridAndCloseWithTheClauseOfTheOrderType)
{
    const QString caminho = dir.filePath(QStringLiteral("p.xlsx"));
    ASSERT_EQ(exportar(caminho, QStringLiteral("a[b]:c*d?e/f\\g_0123456789012345678901234")), QDialog::Accepted);
    const XlsxReader leitor(caminho);
    EXPECT_EQ(leitor.sheetNames(), QStringList({"a_b__c_d_e_f_g_0123456789012345"}));
    const XlsxReadSheet &s = leitor.sheet(1);
    const QString notas = QString::fromLatin1(GetParam().celulaNotas);
    EXPECT_EQ(s.text(notas), QStringLiteral("Entregar pela manhã.\r\n") + QString::fromUtf8(GetParam().notas));
    // The row is read from the cell name, A33 giving 33, and the notes block spans four rows from
    // there, A33:K36.
    const int linha = notas.mid(1).toInt();
    EXPECT_TRUE(s.merges.contains(QStringLiteral("A%1:K%2").arg(linha).arg(linha + 3)));
    EXPECT_EQ(s.cell(QStringLiteral("A%1").arg(linha + 3)).borderLeft, "thick");
    // Items start in row 12, so item n stands in row 11 + n, numbered with at least two digits: 01
    // for one item, 21 in row 32 for twenty-one.
    EXPECT_EQ(s.text(QStringLiteral("A") + GetParam().ultimoItem), QString::number(GetParam().itens).rightJustified(2, '0'));
    // Right above the notes: the last item when the grid is full, else a blank line.
    const QString acima = GetParam().itens >= 20 ? QString::number(GetParam().itens) : QStringLiteral(" ");
    EXPECT_EQ(s.text(QStringLiteral("A%1").arg(linha - 1)), acima);
    EXPECT_EQ(s.cell("A34").borderLeft, "thick") << "the frame keeps its fixed end";
}

// Types 1 and 11 close with the portal note from the company's parameters, type 13 with the credit
// clause, and type 6 with nothing, leaving the line break at the end. Twenty items fill rows 12 to
// 31 exactly; the twenty-first pushes the notes down to row 33.
INSTANTIATE_TEST_SUITE_P(
    PlanilhaCSN, PlanilhaCSNNotas,
    ::testing::Values(CasoNotasCSN{1, 1, "A32", "IMPORTANTE: portal", "12"},
                      CasoNotasCSN{6, 2, "A32", "", "13"},
                      CasoNotasCSN{13, 20, "A32", "NÃO ACEITAMOS NENHUM TIPO DE SEÇÃO DE CRÉDITO A TERCEIROS.", "31"},
                      CasoNotasCSN{11, 21, "A33", "IMPORTANTE: portal", "32"}));
