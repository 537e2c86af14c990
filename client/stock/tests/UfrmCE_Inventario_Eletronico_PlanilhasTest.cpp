// The two workbooks of the electronic inventory register, read back from the files: the
// initial list (scrap and materials sheets with their totals) and the final result (missing,
// surplus and summary sheets, whose formulas read the block totals of the other sheets);
// the file name, the success message, the file opened on the desktop, and a failure that
// leaves no file and hides the wait window.

#include "client/shell/UfrmEMail_Gerenciador.h"
#include "client/shell/UfrmShow_Message.h"
#include "client/shell/tests/RegistroTeste.h"
#include "client/stock/UfrmCE_Inventario_Eletronico.h"

#include "platform/widgets/WindowRegistry.h"
#include "tests/support/XlsxReader.h"

#include <QDir>
#include <QLabel>
#include <QUrl>

using namespace vx::test;

namespace {

// Company 1 (CNPJ 111, own record 10, group "Grupo Aço"), supplier 11. Inventory 2 started on
// 05/10/2016. Snapshot: A000003 (2,5 t at 1234,5678) and A000007 (no cost) still missing;
// A000004 confirmed missing ("Extravio"); A000009 read; S000001 a scrap lot; A000011 in
// warehouse 7. Lot A000020 was read twice without a snapshot row (surplus); A000021 was read
// but first moved after the start (not surplus). Label 21 is a manual surplus.
const QString kPlanilhasFixture = QStringLiteral(R"(
INSERT INTO PG_Empresa_Grupo (ID_Empresa_Grupo, Descricao_Empresa_Grupo) VALUES (9, 'Grupo Aço');
INSERT INTO PG_Empresa (ID_Empresa, CNPJ_Empresa, ID_Empresa_Grupo) VALUES (1, '111', 9);
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Nome_Fantasia, CNPJ_CPF) VALUES
  (10, 1, 'Própria', '111'), (11, 1, 'Usiminas', '333'), (12, 1, 'Cliente Beta', '444');
INSERT INTO PG_Almoxarifado (ID_Almoxarifado, Nome_Almoxarifado) VALUES (1, 'Matéria-Prima'), (7, 'Não Produtivo');
INSERT INTO CE_Tipo_Produto (ID_Tipo_Produto, ID_Grupo_Produto, ID_SubGrupo_Produto, Descricao_Tipo_Produto) VALUES
  (10, 1, 1, 'Bobina'), (30, 6, 9, 'Sucata');
INSERT INTO CE_Produto (ID_Produto, ID_Tipo_Produto) VALUES (1, 10), (3, 30);
INSERT INTO CE_Localizacao (ID_Localizacao, Descricao_Localizacao) VALUES (4, 'RUA 4');
INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, ID_Produto, Descricao_Lote, Proprietario_Lote, ID_Fornecedor,
                     Custo_Unitario_Aquisicao) VALUES
  (1, 'A', 3, 1, 'CHAPA 3,00', 10, 11, 1234.5678), (1, 'A', 7, 1, 'ARAME 5', 12, 11, NULL),
  (1, 'A', 4, 1, 'BOBINA EXTRAVIADA', 10, 11, 1), (1, 'A', 9, 1, 'LIDO', 10, 11, 1),
  (1, 'S', 1, 3, 'SUCATA MISTA', 10, 11, 0.5), (1, 'A', 11, 1, 'IMPRODUTIVO', 10, 11, 1),
  (1, 'A', 20, 1, 'BOBINA SOBRA', 12, 11, 10), (1, 'A', 21, 1, 'BOBINA NOVA', 12, 11, 10);
INSERT INTO CE_Lote_Saldo (ID_Empresa, Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro, ID_Localizacao, Saldo_Atual_Lote) VALUES
  (1, 'A', 3, 1, 10, 4, 2.5);
INSERT INTO CE_Movimento_Lote (ID_Empresa, Serie_Lote, ID_Lote, Data_Movto_Lote) VALUES
  (1, 'A', 20, '2016-09-01 10:00:00'), (1, 'A', 21, '2016-10-06 10:00:00');
INSERT INTO CE_Inventario (ID_Inventario, ID_Empresa, Descricao_do_Inventario, Data_Inicial, Data_Final) VALUES
  (2, 1, 'Anual', '2016-10-05 08:00:00', NULL);
INSERT INTO CE_Inventario_Saldo (ID_Inventario, ID_Empresa, Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro, Saldo_Inventario) VALUES
  (2, 1, 'A', 3, 1, 10, 2.5), (2, 1, 'A', 7, 1, 10, 1), (2, 1, 'A', 4, 1, 10, 3), (2, 1, 'A', 9, 1, 10, 1),
  (2, 1, 'S', 1, 1, 10, 0.85), (2, 1, 'A', 11, 7, 10, 4);
INSERT INTO CE_Inventario_Item (ID_Inventario, ID_Empresa, Serie_Lote, ID_Lote, Quantidade, Codigo_de_Barras, ID_Entidade) VALUES
  (2, 1, 'A', 9, 1, 'A000009', 1), (2, 1, 'A', 20, 1.5, 'A000020', 1), (2, 1, 'A', 20, 1.5, 'A000020', 1),
  (2, 1, 'A', 21, 2, 'A000021', 1);
INSERT INTO CE_Inventario_Item_Nao_Encontrado (ID_Inventario, ID_Empresa, Serie_Lote, ID_Lote, Justificativa) VALUES
  (2, 1, 'A', 4, 'Extravio');
INSERT INTO CE_Inventario_Sobras_Manuais (ID_Inventario, Numero_Etiqueta_Manual, Numero_do_Lote, Descricao_do_Lote,
                                          Quantidade_Encontrada, Localizacao_Atual, Observacao, ID_Resp_Lancamento) VALUES
  (2, 21, 'A003650', 'BOBINA', 8.4, 'PÁTIO', 'Rasgada', 5);
)");

// Three decimals with thousands separators, and negatives in parentheses. The "_)" leaves the
// width of a parenthesis after positive numbers, so the digits of both kinds line up.
const QString kQuantidade = QStringLiteral("#,##0.000_);(#,##0.000)");
// The same pattern with two decimals and the currency sign as quoted literal text.
const QString kValor = QStringLiteral("\"R$ \"#,##0.00_);(\"R$ \"#,##0.00)");

// Adds to the register's test base a recorder in place of the desktop opener, and helpers that
// read rows of a saved workbook. A test arranges the data, opens the window, generates through
// gerar, then reads the file back and compares texts, formulas and formats.
class PlanilhasInventario : public RegistroTeste {
protected:
    PlanilhasInventario() : RegistroTeste(kPlanilhasFixture)
    {
        session.server.grant({QStringLiteral("CE_Inventario_Eletronico")});
        // The leading space is deliberate test data: it shows up in the expected file names after
        // the underscore, as in "102016_ Aços Vale".
        empresa(QStringLiteral(" Aços Vale"));
        // Files are recorded instead of opened, and true reports success to the caller. The lambda
        // uses this object, so the previous opener is kept for the destructor to put back.
        anterior = Definir_Abridor_Desktop([this](const QUrl &url) {
            abertos << url.toLocalFile();
            return true;
        });
    }
    // Restores the opener before the recorded list is destroyed; a later call would otherwise
    // write into a fixture that no longer exists.
    ~PlanilhasInventario() override { Definir_Abridor_Desktop(anterior); }

    // The company's name as the main window's first status-bar panel shows it.
    void empresa(const QString &texto)
    {
        // Generating takes the company name for the file name from this label, so changing it is
        // enough to test other names.
        session.main().findChild<QLabel *>(QStringLiteral("StatusBar_Painel1"))->setText(texto);
    }

    // The date set here is the end of the period printed on the summary sheet, so the final-result
    // tests call it before they open the window. The initial-list tests leave the inventory open.
    void encerrar() { session.server.exec("UPDATE CE_Inventario SET Data_Final = '2016-10-20 17:00:00' WHERE ID_Inventario = 2;"); }

    std::unique_ptr<TfrmCE_Inventario_Eletronico> abrir()
    {
        auto w = std::make_unique<TfrmCE_Inventario_Eletronico>(&session.main());
        showWindow(w.get());
        return w;
    }

    // The same path serves for checking which file was opened and for reading it back.
    QString arquivo(const QString &nome) const { return QDir(session.systemFolder()).filePath(nome); }

    // Generates through the button and expects the success message and the opened file.
    void gerar(TfrmCE_Inventario_Eletronico &w, const QString &botao, const QString &nome)
    {
        messages.expect(Information, "Arquivo gerado com sucesso!");
        click(&w, botao);
        messages.verify();
        // The list is compared whole and never emptied, so it proves a single opening, and gerar
        // can be used once in each test.
        EXPECT_EQ(abertos, QStringList{arquivo(nome)});
        // Both states are accepted: the wait window may not exist, or it may exist and be hidden.
        EXPECT_TRUE(!frmShow_Message || !frmShow_Message->isVisible()) << "the wait window is hidden";
    }

    // For checking one cell where the rest of the row is not of interest; the sheet name and the
    // cell are added to a failure.
    static void formula(const XlsxReadSheet &s, const char *celula, const char *esperada)
    {
        EXPECT_EQ(s.cell(QString::fromLatin1(celula)).formula, QString::fromUtf8(esperada)) << s.name.toStdString() << " " << celula;
    }
    // Text of each cell of a row from column A, "" for an empty or missing one.
    static QStringList linha(const XlsxReadSheet &s, int numero, int colunas)
    {
        QStringList textos;
        for (int c = 1; c <= colunas; ++c) {
            const auto cell = s.cell(vx::XlsxWorkbook::address(numero, c));
            // A cell with a formula gives the formula's text, not its result. Expected rows can
            // therefore mix plain values with entries such as "=SUM(C4:C4)".
            textos << (cell.formula.isEmpty() ? cell.value : cell.formula);
        }
        return textos;
    }
    // Checks the texts of a heading row and that each heading is bold and framed. The width comes
    // from the expected list, so columns beyond it are not looked at.
    static void titulos(const XlsxReadSheet &s, int numero, const QStringList &esperados)
    {
        EXPECT_EQ(linha(s, numero, int(esperados.size())), esperados) << s.name.toStdString() << " row " << numero;
        for (int c = 1; c <= esperados.size(); ++c) {
            const auto cell = s.cell(vx::XlsxWorkbook::address(numero, c));
            EXPECT_TRUE(cell.bold && cell.border) << s.name.toStdString() << " heading " << c;
        }
    }

    // The opener that was in place before the test.
    Abridor_Desktop anterior;
    QStringList abertos;
};

// Nine headings, columns A to I, matching the merged title A1:I1. Quantity and value stand in C
// and D, the columns the total formulas name.
const QStringList kTitulosLista = {"Proprietário", "Tipo de Material", "Quantidade", "Valor", "Lote",
                                   "Descrição", "Almoxarifado", "Fornecedor", "Localização"};
// Ten headings, A to J, for both blocks of the Geral sheet. Under "Justificativa" the second block
// shows the supplier.
const QStringList kTitulosGeral = {"Proprietário", "Tipo de Material", "Quantidade", "Valor Total", "Lote",
                                   "Descrição", "Almoxarifado", "Justificativa", "Localização", "Solic.Movto"};

} // namespace

// ---------------------------------------------------------------- initial list

TEST_F(PlanilhasInventario, ListaInicial_ScrapSheetFirstThenMaterialsWithTheGrandTotalOverBoth)
{
    auto w = abrir();
    // "102016" is the month and year of the start date, 05/10/2016.
    gerar(*w, "btnGerar_Lista_Inicial_Excel", "Inventario_102016_ Aços Vale_Lista_Inicial.xlsx");
    const XlsxReader planilha(arquivo("Inventario_102016_ Aços Vale_Lista_Inicial.xlsx"));
    // Materiais stands first in the workbook, although its grand total reads cells of the Sucata
    // sheet.
    EXPECT_EQ(planilha.sheetNames(), QStringList({"Materiais", "Sucata"}));

    const auto &sucata = planilha.sheet("Sucata");
    EXPECT_EQ(sucata.text("A1"), "Lista de Saldos em Estoque - Inventário dia 05/10/2016 - Sucata");
    EXPECT_EQ(sucata.cell("A1").fontSize, 12);
    EXPECT_EQ(sucata.merges, QStringList{"A1:I1"});
    titulos(sucata, 3, kTitulosLista);
    // 0.85 at a cost of 0.5 is 0.425, written as 0.43. The location is empty because the fixture
    // has no current balance row for this lot.
    EXPECT_EQ(linha(sucata, 4, 9), QStringList({"Grupo Aço", "Sucata", "0.85", "0.43", "S000001", "SUCATA MISTA",
                                                "Matéria-Prima", "Usiminas", ""}));
    EXPECT_TRUE(sucata.cell("I4").border);
    // Data starts in row 4, then comes one empty row, then the total. One lot therefore puts the
    // total in row 6, and the range covers row 4 alone.
    EXPECT_EQ(linha(sucata, 6, 4), QStringList({"", "Total", "=SUM(C4:C4)", "=SUM(D4:D4)"}));
    // The window keeps the addresses of the scrap totals without a sheet name; the grand total on
    // the other sheet points to these same cells.
    EXPECT_EQ(w->Endereco_Quantidade_Sucata, "C6");
    EXPECT_EQ(w->Endereco_Valor_Sucata, "D6");

    // In scope: by description, the warehouse-7 lot and the scrap lot left out; a lot of
    // another owner shows the owner's trade name, the company's own lots the group's name.
    const auto &materiais = planilha.sheet("Materiais");
    EXPECT_EQ(materiais.text("A1"), "Lista de Saldos em Estoque - Inventário dia 05/10/2016 - Materiais");
    titulos(materiais, 3, kTitulosLista);
    // A lot without a cost is worth 0 and still counts with its quantity.
    EXPECT_EQ(linha(materiais, 4, 9), QStringList({"Cliente Beta", "Bobina", "1", "0", "A000007", "ARAME 5", "Matéria-Prima",
                                                   "Usiminas", ""}));
    EXPECT_EQ(linha(materiais, 5, 9), QStringList({"Grupo Aço", "Bobina", "3", "3", "A000004", "BOBINA EXTRAVIADA",
                                                   "Matéria-Prima", "Usiminas", ""}));
    // 2.5 times 1234.5678 is 3086.4195, written as 3086.42. This is the one lot with a current
    // balance row, which is where RUA 4 comes from.
    EXPECT_EQ(linha(materiais, 6, 9), QStringList({"Grupo Aço", "Bobina", "2.5", "3086.42", "A000003", "CHAPA 3,00",
                                                   "Matéria-Prima", "Usiminas", "RUA 4"}));
    // A lot already read stays on the initial list, and so does A000004, confirmed missing: the
    // list shows the opening snapshot, not the progress of the count.
    EXPECT_EQ(materiais.text("F7"), "LIDO");
    // A data row, the total and the grand total must all carry the same number format.
    for (const char *c : {"C6", "C9", "C11"}) {
        EXPECT_EQ(materiais.cell(c).numberFormat, kQuantidade) << c;
        EXPECT_EQ(materiais.cell(c).align, "right") << c;
    }
    for (const char *c : {"D6", "D9", "D11"})
        EXPECT_EQ(materiais.cell(c).numberFormat, kValor) << c;
    // Four lots fill rows 4 to 7, row 8 is empty and the total falls in row 9.
    EXPECT_EQ(linha(materiais, 9, 4), QStringList({"", "Total", "=SUM(C4:C7)", "=SUM(D4:D7)"}));
    // The grand total adds the two totals and not the data rows, so it has to follow wherever the
    // scrap total lands.
    EXPECT_EQ(linha(materiais, 11, 4), QStringList({"", "Total Geral", "=C9+Sucata!C6", "=D9+Sucata!D6"}));
    for (const char *c : {"B9", "C9", "D9", "B11", "C11", "D11"})
        EXPECT_TRUE(materiais.cell(c).bold) << c;
    EXPECT_FALSE(materiais.cell("A4").bold);
    // Column 6 holds the descriptions and column 5 the lot numbers, which are shorter.
    EXPECT_GT(materiais.columnWidths.at(6), materiais.columnWidths.at(5)) << "columns sized to their texts";

    // Only the file: the temporary name is gone.
    EXPECT_EQ(QDir(session.systemFolder()).entryList({"*.xlsx*", ".~*"}, QDir::Files | QDir::Hidden),
              QStringList{"Inventario_102016_ Aços Vale_Lista_Inicial.xlsx"});
}

TEST_F(PlanilhasInventario, ListaInicial_TwoMaterialRowsNoScrap_EmptyScrapTotalsCoverTheHeadingRow)
{
    // Keeps just the snapshot rows of A000003 and A000007, which leaves the scrap sheet without
    // data.
    session.server.exec("DELETE FROM CE_Inventario_Saldo WHERE NOT (Serie_Lote = 'A' AND ID_Lote IN (3, 7));");
    // The slash, the colon and both quotation marks each become a hyphen in the file name, while
    // the spaces stay.
    empresa(" Aços/Vale: \"SP\"");
    auto w = abrir();
    gerar(*w, "btnGerar_Lista_Inicial_Excel", "Inventario_102016_ Aços-Vale- -SP-_Lista_Inicial.xlsx");
    const XlsxReader planilha(arquivo("Inventario_102016_ Aços-Vale- -SP-_Lista_Inicial.xlsx"));
    // Sheets are numbered from 1 here, in workbook order.
    const auto &sucata = planilha.sheet(2);
    EXPECT_EQ(sucata.name, "Sucata");
    EXPECT_EQ(sucata.text("A1"), "Lista de Saldos em Estoque - Inventário dia 05/10/2016 - Sucata");
    EXPECT_EQ(sucata.merges, QStringList{"A1:I1"});
    titulos(sucata, 3, kTitulosLista);
    EXPECT_EQ(linha(sucata, 4, 9), QStringList(9, QString())) << "framed, empty";
    EXPECT_TRUE(sucata.cell("A4").border);
    // Without data the last row works out as one less than the first, giving C4:C3. A spreadsheet
    // reads that as C3:C4: a heading text, which SUM ignores, and an empty cell, so the total is
    // 0.
    EXPECT_EQ(linha(sucata, 5, 4), QStringList({"", "Total", "=SUM(C4:C3)", "=SUM(D4:D3)"}));

    const auto &materiais = planilha.sheet(1);
    EXPECT_EQ(materiais.text("E4"), "A000007");
    EXPECT_EQ(materiais.text("E5"), "A000003");
    EXPECT_EQ(linha(materiais, 7, 4), QStringList({"", "Total", "=SUM(C4:C5)", "=SUM(D4:D5)"}));
    // The empty scrap sheet has its total in row 5 instead of row 6, and the reference follows it.
    EXPECT_EQ(linha(materiais, 9, 4), QStringList({"", "Total Geral", "=C7+Sucata!C5", "=D7+Sucata!D5"}));
    // Nothing is written below the grand total.
    EXPECT_EQ(materiais.lastRow(), 9);
}

// ---------------------------------------------------------------- final result

TEST_F(PlanilhasInventario, ResultadoFinal_EveryBlock_AndTheSummaryReadsTheirTotals)
{
    // Closed before the window opens, so the window reads the inventory with its final date.
    encerrar();
    auto w = abrir();
    gerar(*w, "btnGerar_Lista_Final_Excel", "Inventario_102016_ Aços Vale_Resultado_Final.xlsx");
    const XlsxReader planilha(arquivo("Inventario_102016_ Aços Vale_Resultado_Final.xlsx"));
    EXPECT_EQ(planilha.sheetNames(), QStringList({"Geral", "Sobras", "Sobras Manuais", "Resumo"}));

    const auto &geral = planilha.sheet("Geral");
    EXPECT_EQ(geral.text("A1"), "Inventário dia 05/10/2016");
    EXPECT_EQ(geral.text("A3"), "Materiais Realmente Não Encontrados - Justificados");
    EXPECT_TRUE(geral.cell("A3").bold);
    EXPECT_EQ(geral.cell("A3").fontSize, 12);
    titulos(geral, 4, kTitulosGeral);
    // Block 1: the stored justification in H, J empty.
    EXPECT_EQ(linha(geral, 5, 10), QStringList({"Grupo Aço", "Bobina", "3", "3", "A000004", "BOBINA EXTRAVIADA",
                                                "Matéria-Prima", "Extravio", "", ""}));
    // Empty cells of a data row are framed too, up to the last heading.
    EXPECT_TRUE(geral.cell("J5").border);
    // On this sheet the total follows the data directly, without the empty row of the initial
    // list.
    EXPECT_EQ(linha(geral, 6, 4), QStringList({"", "Total", "=SUM(C5:C5)", "=SUM(D5:D5)"}));
    EXPECT_EQ(geral.text("A8"), "Materiais - Faltas - Não Encontrados sem Justificativa");
    // The second title sits two rows below the first block's total, so its merged range depends on
    // how many lots that block has.
    EXPECT_EQ(geral.merges, QStringList({"A1:J1", "A3:J3", "A8:J8"}));
    titulos(geral, 9, kTitulosGeral);
    // Block 2: the supplier's trade name in H.
    EXPECT_EQ(linha(geral, 10, 10), QStringList({"Cliente Beta", "Bobina", "1", "0", "A000007", "ARAME 5", "Matéria-Prima",
                                                 "Usiminas", "", ""}));
    EXPECT_EQ(linha(geral, 11, 10), QStringList({"Grupo Aço", "Bobina", "2.5", "3086.42", "A000003", "CHAPA 3,00",
                                                 "Matéria-Prima", "Usiminas", "RUA 4", ""}));
    EXPECT_EQ(linha(geral, 12, 4), QStringList({"", "Total", "=SUM(C10:C11)", "=SUM(D10:D11)"}));
    EXPECT_EQ(geral.cell("C12").numberFormat, kQuantidade);
    EXPECT_EQ(geral.cell("D12").numberFormat, kValor);
    EXPECT_TRUE(geral.cell("D12").bold);

    // A lot read twice without a snapshot row: two rows; the lot that moved after the start
    // is not surplus.
    const auto &sobras = planilha.sheet("Sobras");
    EXPECT_EQ(sobras.text("A1"), "SOBRAS - Inventário dia 05/10/2016");
    EXPECT_EQ(sobras.merges, QStringList{"A1:F1"});
    titulos(sobras, 4, {"Lote", "Descrição", "Peso", "Vlr. Unit.", "Valor Total", "Localização"});
    // Reads one column beyond the six headings, to show that nothing is written there. The value
    // is 1.5 times the lot's cost of 10.
    EXPECT_EQ(linha(sobras, 5, 7), QStringList({"A000020", "BOBINA SOBRA", "1.5", "10", "15", "", ""}));
    EXPECT_EQ(linha(sobras, 6, 6), QStringList({"A000020", "BOBINA SOBRA", "1.5", "10", "15", ""}));
    // Unit prices are not added up, so D stays empty between the two totals.
    EXPECT_EQ(linha(sobras, 7, 5), QStringList({"", "Total", "=SUM(C5:C6)", "", "=SUM(E5:E6)"}));
    EXPECT_EQ(sobras.cell("D5").numberFormat, kValor);
    EXPECT_EQ(sobras.cell("E7").numberFormat, kValor);

    const auto &manuais = planilha.sheet("Sobras Manuais");
    EXPECT_EQ(manuais.text("A1"), "SOBRAS (Etiquetas Manuais) - Inventário dia 05/10/2016");
    EXPECT_EQ(manuais.merges, QStringList{"A1:I1"});
    titulos(manuais, 4, {"Lote", "Descrição", "Peso", "Vlr. Unit.", "Valor Total", "Localização", "Nº Etiqueta", "OBS",
                         "Solicitação"});
    // A hand-labelled surplus has no known cost: the price is written as 0 and the value as a
    // formula, so a price entered in D5 later carries through to the total.
    EXPECT_EQ(linha(manuais, 5, 9), QStringList({"A003650", "BOBINA", "8.4", "0", "=C5*D5", "PÁTIO", "21", "Rasgada", ""}));
    EXPECT_EQ(manuais.cell("D5").numberFormat, kValor);
    EXPECT_EQ(manuais.cell("E5").numberFormat, kValor);
    EXPECT_TRUE(manuais.cell("I5").border);
    EXPECT_EQ(linha(manuais, 6, 5), QStringList({"", "Total", "=SUM(C5:C5)", "", "=SUM(E5:E5)"}));

    const auto &resumo = planilha.sheet("Resumo");
    EXPECT_EQ(resumo.text("A1"), "Resumo Inventário");
    EXPECT_EQ(resumo.cell("A1").fontSize, 14);
    EXPECT_TRUE(resumo.cell("A1").bold);
    // The start date comes from the inventory and the end date from encerrar.
    EXPECT_EQ(resumo.text("A3"), "Realização: De 05/10/2016 à 20/10/2016");
    EXPECT_EQ(resumo.merges, QStringList({"A1:C1", "A3:C3"}));
    // Every snapshot row with its lot: 2,5 + 1 + 3 + 1 + 0,85 + 4 t; 3086,4195 + 3 + 1 + 0,425 + 4.
    EXPECT_EQ(linha(resumo, 6, 3), QStringList({"Saldo Inicial", "12.35", "3094.84"}));
    EXPECT_EQ(resumo.cell("B6").numberFormat, kQuantidade);
    EXPECT_EQ(resumo.cell("C6").numberFormat, kValor);
    EXPECT_TRUE(resumo.cell("A6").border);
    // Missing lots count as negative, so later rows can simply add. The formula's text is compared
    // as written, including its double space.
    EXPECT_EQ(linha(resumo, 9, 3), QStringList({"Materiais Realmente Não Encontrados - Justificados", "=Geral!C6 *  - 1",
                                                "=Geral!D6 *  - 1"}));
    EXPECT_EQ(linha(resumo, 10, 3), QStringList({"Materiais - Faltas - Não Encontrados sem Justificativa",
                                                 "=Geral!C12 *  - 1", "=Geral!D12 *  - 1"}));
    // The value is taken from column E here, not D as on Geral, because the surplus sheets have
    // the unit price in D. The quotes are needed for a sheet name with a space.
    EXPECT_EQ(linha(resumo, 16, 3), QStringList({"Sobras já confirmadas - Etiquetas manuais", "='Sobras Manuais'!C6",
                                                 "='Sobras Manuais'!E6"}));
    EXPECT_EQ(linha(resumo, 17, 3), QStringList({"Sobras Eletrônicas", "='Sobras'!C7", "='Sobras'!E7"}));
    // The window's field holds the bare address, and the summary formula above adds the sheet
    // name.
    EXPECT_EQ(w->Endereco_Valor_Sobras_Eletronicas, "E7");
}

TEST_F(PlanilhasInventario, ResultadoFinal_EveryBlockEmpty_TotalsAreZeroFormulasAndTheSummaryKeepsItsShape)
{
    // The inventory row itself stays, so the file name and the dates can still be built.
    session.server.exec("DELETE FROM CE_Inventario_Saldo; DELETE FROM CE_Inventario_Item; "
                        "DELETE FROM CE_Inventario_Item_Nao_Encontrado; DELETE FROM CE_Inventario_Sobras_Manuais;");
    encerrar();
    auto w = abrir();
    gerar(*w, "btnGerar_Lista_Final_Excel", "Inventario_102016_ Aços Vale_Resultado_Final.xlsx");
    const XlsxReader planilha(arquivo("Inventario_102016_ Aços Vale_Resultado_Final.xlsx"));

    const auto &geral = planilha.sheet(1);
    // An empty block writes "=0" directly under its headings, instead of the reversed range the
    // initial list uses.
    EXPECT_EQ(linha(geral, 5, 4), QStringList({"", "Total", "=0", "=0"}));
    // With no data row, the second block moves up from row 8 to row 7.
    EXPECT_EQ(geral.text("A7"), "Materiais - Faltas - Não Encontrados sem Justificativa");
    EXPECT_EQ(geral.merges, QStringList({"A1:J1", "A3:J3", "A7:J7"}));
    titulos(geral, 8, kTitulosGeral);
    EXPECT_EQ(linha(geral, 9, 4), QStringList({"", "Total", "=0", "=0"}));
    EXPECT_EQ(geral.cell("C9").numberFormat, kQuantidade);
    EXPECT_TRUE(geral.cell("D9").bold);
    EXPECT_EQ(linha(planilha.sheet(2), 5, 5), QStringList({"", "Total", "=0", "", "=0"}));
    EXPECT_EQ(linha(planilha.sheet(3), 5, 5), QStringList({"", "Total", "=0", "", "=0"}));

    const auto &resumo = planilha.sheet(4);
    EXPECT_EQ(linha(resumo, 6, 3), QStringList({"Saldo Inicial", "0", "0"}));
    // The same summary rows as with data, but pointing to rows 5 and 9 instead of 6 and 12. A
    // fixed address would read the wrong cell.
    formula(resumo, "B9", "=Geral!C5 *  - 1");
    formula(resumo, "C9", "=Geral!D5 *  - 1");
    formula(resumo, "B10", "=Geral!C9 *  - 1");
    formula(resumo, "C10", "=Geral!D9 *  - 1");
    // Both figures are already negative, so the sum is the whole shortage.
    EXPECT_EQ(linha(resumo, 11, 3), QStringList({"Diferença", "=B9+B10", "=C9+C10"}));
    // An empty snapshot divides by zero, as the sheet would.
    EXPECT_EQ(linha(resumo, 13, 3), QStringList({"Diferença percentual Saldo Inicial versus Itens não Encontrados",
                                                 "=((B11 * 100) / B6)", "=((C11 * 100) / C6)"}));
    EXPECT_EQ(resumo.text("A15"), "Sobras");
    EXPECT_TRUE(resumo.cell("A15").bold);
    formula(resumo, "B16", "='Sobras Manuais'!C5");
    formula(resumo, "B17", "='Sobras'!C5");
    EXPECT_EQ(linha(resumo, 18, 3), QStringList({"Diferença", "=B16+B17", "=C16+C17"}));
    EXPECT_TRUE(resumo.cell("C18").border);
    EXPECT_FALSE(resumo.cell("A18").border);
    // Shortage and surplus have opposite signs, so adding them gives the net result. With the full
    // fixture the quantities are -6.5 and 8.4 plus 3, which leaves 4.9.
    EXPECT_EQ(linha(resumo, 20, 3), QStringList({"Resultado:", "=B11 + B18", "=C11 + C18"}));
}

// ---------------------------------------------------------------- failure

TEST_F(PlanilhasInventario, AnUnwritableSystemFolder_ShowsTheErrorNoSuccessAndNoFile)
{
    // The system folder's path names a file: nothing can be written under it.
    const QString bloqueio = arquivo("bloqueio");
    {
        // The inner block closes the file before the window is used; opening it for writing is
        // what creates it, empty.
        QFile f(bloqueio);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    auto w = abrir();
    // Redirects the system folder for the rest of the test. The blocked path was worked out
    // beforehand, from the session's own folder.
    SystemFolder pasta(bloqueio);
    // The path in the message uses the platform's separators, so the expected text is converted in
    // the same way.
    messages.expect(Error, QStringLiteral("Não foi possível gravar o arquivo \"%1\": a pasta não existe")
                               .arg(QDir::toNativeSeparators(bloqueio + "/Inventario_102016_ Aços Vale_Lista_Inicial.xlsx")));
    // Clicked directly and not through gerar, which would wait for the success message and an
    // opened file.
    click(w.get(), "btnGerar_Lista_Inicial_Excel");
    messages.verify();
    EXPECT_TRUE(abertos.isEmpty());
    // The wait window must disappear on the failure path as well, or it would stay over the
    // application after the error.
    EXPECT_TRUE(!frmShow_Message || !frmShow_Message->isVisible());
    // Looks for both the final name and the temporary one. Names starting with a dot are hidden on
    // Unix systems, so the Hidden flag is needed to see a leftover.
    EXPECT_EQ(QDir(session.systemFolder()).entryList({"Inventario*", ".~*"}, QDir::Files | QDir::Hidden), QStringList());
}
