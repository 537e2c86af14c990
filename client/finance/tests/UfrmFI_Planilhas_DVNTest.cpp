// The credit-limit lists and the business-volume declarations, read back with the independent
// reader at a fixed clock: the file-name and period checks of the five windows, the limits
// report's rows per root and limits, the insurer's list, the invoice-by-invoice declaration and
// the CYCRED summary's bands and kinds of sale, and the page set-up every sheet shares.

#include "client/finance/UfrmFI_DVN_Analise_Mensal.h"
#include "client/finance/UfrmFI_Relatorio_Limites_de_Credito.h"
#include "client/shell/tests/RegistroTeste.h"

#include "platform/files/IniFile.h"
#include "platform/files/XlsxWorkbook.h"
#include "platform/widgets/DirectoryEdit.h"
#include "platform/widgets/WindowRegistry.h"
#include "tests/support/XlsxReader.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>

using namespace vx::test;

namespace {

// Companies 1 and 2 form group 1; company 2's CNPJ is customer 44's. Customers: 40 with the
// board's limit only; root 00123456 in companies 1 and 2 with different limits (41, 42), 42
// with an order in status 9; 43 refused by the insurer; 44 a company of the system; 45 no limit.
const QString kDvnFixture = QStringLiteral(R"(
INSERT INTO PG_Empresa_Grupo (ID_Empresa_Grupo, Descricao_Empresa_Grupo) VALUES (1, 'Grupo Um');
INSERT INTO PG_Empresa (ID_Empresa, Razao_Social_Empresa, Nome_Fantasia_Empresa, CNPJ_Empresa, Empresa_Disponivel, ID_Empresa_Grupo) VALUES
  (1, 'Matriz Ltda', 'MATRIZ', '11111111000191', 'S', 1), (2, 'Filial Ltda', 'FILIAL', '22222222000191', 'S', 1);
INSERT INTO PG_Pais (ID_Pais, Nome_Pais) VALUES (55, 'Brasil');
INSERT INTO PG_Estado (ID_Pais, Codigo_Estado, Sigla_Estado) VALUES (55, 35, 'SP');
INSERT INTO PG_Municipio (ID_Pais, Codigo_Estado, ID_Municipio, Nome_Municipio) VALUES (55, 35, 1, 'Santos');
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Nome_Fantasia, Razao_Social, CNPJ_CPF, Inscricao_Estadual, ID_Pais, Codigo_Estado, ID_Municipio,
  Limite_de_Credito, Limite_de_Credito_Diretoria, Limite_de_Credito_Seguradora, Limite_de_Credito_Seguradora_Negado, Bloqueado_Venda, Bloqueado_Producao) VALUES
  (40, 1, 'DIRETORIA', 'Diretoria Ltda', '55555555000155', '1', 55, 35, 1, 0, 5000, 0, 'N', 'N', 'N'),
  (41, 1, 'ZEROS', 'Zeros Ltda', '00123456000101', '2', 55, 35, 1, 1000, 0, 20000, 'N', 'S', 'N'),
  (42, 2, 'ZEROS SUL', 'Zeros Sul Ltda', '00123456000282', '3', 55, 35, 1, 2000, 0, 20000, 'N', 'N', 'N'),
  (43, 1, 'NEGADO', 'Negado Ltda', '66666666000166', '4', 55, 35, 1, 0, 0, 0, 'S', 'N', 'N'),
  (44, 1, 'FILIAL', 'Filial Ltda', '22222222000191', '5', 55, 35, 1, 0, 0, 0, 'N', 'N', 'N'),
  (45, 1, ' SEM LIMITE', 'Sem Limite Ltda', '77777777000177', '6', 55, 35, 1, 0, 0, 0, 'N', 'N', 'N');
INSERT INTO PG_Serie (ID_Serie, ID_Empresa, Descricao_Serie, Data_Inicio_Serie) VALUES (1, 1, '1', '2020-01-01');
INSERT INTO PG_Condicao_Pagamento (ID_Condicao_Pagamento, ID_Empresa, Descricao_Resu_Cond_Pagto) VALUES (1, 1, '28 DDL');
INSERT INTO FA_Nota_Fiscal (ID_Serie, ID_Nota_Fiscal, ID_Empresa, ID_Terceiro, ID_Condicao_Pagamento, Data_Emissao_NF_Fat, ID_Status_Faturamento,
  Nota_Fiscal_de_Entrada, Valor_Total_NF_Fat) VALUES
  (1, 123, 1, 45, 1, '2024-03-04 00:00:00', 2, 'N', 1500.5),
  (1, 124, 2, 41, 1, '2024-03-01 00:00:00', 3, 'N', -20),
  (1, 125, 1, 41, 1, '2024-02-10 00:00:00', 2, 'N', 10),
  (1, 126, 1, 42, NULL, '2024-03-02 00:00:00', 2, 'N', 10),
  (1, 127, 1, 45, 1, '2024-03-02 00:00:00', 1, 'N', 10);
INSERT INTO VD_Pedido (ID_Pedido_Venda, ID_Empresa, ID_Terceiro, ID_Status_Pedido_Venda) VALUES (900, 2, 42, 9), (901, 1, 40, 5);
INSERT INTO FI_Titulo (ID_Titulo, ID_Empresa, ID_Terceiro, ID_Especie_Titulo, ID_Status_Titulo, Data_Emissao, Data_Vencimento, FI_Numero_Titulo,
  FI_Parcela_Titulo, Titulo_Valor) VALUES
  (1, 1, 41, 1, 1, '2024-03-01', '2024-03-01', '101', '01', 100.10),
  (2, 1, 41, 1, 1, '2024-03-10', '2024-03-07', '102', '01', 200.20),
  (3, 1, 41, 1, 3, '2024-03-01', '2024-03-31', '103', '01', 300.30),
  (4, 1, 41, 1, 1, '2024-03-01', '2024-04-01', '104', '01', 400),
  (5, 1, 41, 1, 1, '2024-03-01', '2024-06-30', '105', '01', 500),
  (6, 1, 44, 1, 1, '2024-03-02', '2024-03-02', '106', '01', 60),
  (7, 1, 44, 1, 1, '2024-03-02', '2024-04-02', '107', '01', 70),
  (8, 1, 43, 1, 1, '2024-03-03', '2024-04-03', '108', '01', 80),
  (9, 1, 45, 1, 1, '2024-03-03', '2024-04-03', '109', '01', 90),
  (10, 1, 45, 1, 2, '2024-03-03', '2024-04-03', '110', '01', 999),
  (11, 1, 45, 5, 1, '2024-03-03', '2024-04-03', '111', '01', 999),
  (12, 1, 45, 1, 1, '2024-02-03', '2024-04-03', '112', '01', 999);
)");

// Base of the tests that run at a fixed moment: RegistroTeste loads kDvnFixture into the session's
// server and the clock stands at 5 March 2024, 14:30. The titles expected of the two limit lists
// and the last year offered by the CYCRED windows depend on that moment, so moving it means
// changing those expectations too.
class PlanilhasDvn : public RegistroTeste {
protected:
    PlanilhasDvn() : RegistroTeste(kDvnFixture), clock(QDateTime(QDate(2024, 3, 5), QTime(14, 30)))
    {
        // One right for each of the five windows under test. The names of the rights do not always
        // match the class names, as with the insurer's list, so they cannot be derived from the
        // class.
        session.server.grant({"FI_Relatorio_Limites_de_Credito", "FI_DVN_Cycred_Terceiro_Limite_Credito", "FI_DVN_Euler_Hermes_Analise_Mensal",
                              "FI_DVN_Cycred_Analise_Mensal", "FI_DVN_Cycred_Analise_Mensal_Tit_Det"});
        // Company 2 has to be allowed as well: customer 42, invoice 124 and order 900 belong to
        // it, and the expected rows count on all three.
        session.server.allowCompanies({1, 2});
    }

    // Resolves a name inside the session's system folder. The name may carry a subfolder, as in
    // "DVN/marco", and the same helper gives the path for writing and for reading back.
    QString arquivo(const QString &nome) const { return QDir(session.systemFolder()).filePath(nome); }

    // Types the file name and generates; the window closes once the workbook is written.
    static void gerar(TfrmFI_Planilha_DVN &w, const QString &nome)
    {
        // The click runs the whole generation before it returns, so a test that awaits a message
        // must call messages.expect before this helper and can call verify straight after it.
        w.fneArquivo_a_Ser_Gerado->setText(nome);
        click(w.btnGerar);
    }

    // Both boxes are chosen by their visible text, so the month has to be written with two digits:
    // "03" for March.
    static void periodo(QComboBox *mes, QComboBox *ano, const QString &m, const QString &a)
    {
        escolher(mes, m);
        escolher(ano, a);
    }

    // Checks the page set-up that every sheet must share; each test that reads a generated
    // workbook at the fixed clock ends with it, so a change to the common set-up shows up once per
    // window.
    static void paginaComum(const XlsxReadSheet &f)
    {
        EXPECT_EQ(f.orientation, "landscape");
        EXPECT_EQ(f.paperSize, 9);
        // Sheet margins are stored in inches and the expected one is 5 points: 5 / 72 = 0.0694.
        // The tolerance absorbs the rounding of the decimal text in the workbook.
        EXPECT_NEAR(f.marginLeft, 5.0 / 72, 1e-4);
        EXPECT_NEAR(f.marginBottom, 5.0 / 72, 1e-4);
        EXPECT_EQ(f.printScale, 50);
        EXPECT_TRUE(f.fitToPage);
        // One page wide with a height of 0, which leaves the number of pages down open: a long
        // list runs over several pages instead of being squeezed onto one.
        EXPECT_EQ(f.fitToWidth, 1);
        EXPECT_EQ(f.fitToHeight, 0);
    }

    // As a member of the derived class it is built after the RegistroTeste base and destroyed
    // before it, so the fixed time covers the test's body but not the base's own set-up.
    FixedClock clock;
};

} // namespace

// Takes each window through its refusals in the order in which it checks them: the file name
// first, then the period where there is one, then the rows. Each attempt corrects just the
// previous complaint, so the message that comes back shows which check stopped the generation.
TEST_F(PlanilhasDvn, NomeQueEhPasta_SemPeriodo_SemLinhas_NadaEscrito_NasCincoJanelas)
{
    const QStringList classes = {"TfrmFI_Relatorio_Limites_de_Credito", "TfrmFI_DVN_Cycred_Terc_Limite_Credito_Seguradora", "TfrmFI_DVN_Analise_Mensal",
                                 "TfrmFI_DVN_Cycred_Analise_Mensal", "TfrmFI_DVN_Cycred_Analise_Mensal_Tit_Detalhados"};
    // The windows are opened by class name through the registry, as modal windows. The trace names
    // the class, since the same expectations fail at the same lines for all five.
    for (const QString &classe : classes) {
        SCOPED_TRACE(classe.toStdString());
        Modals modals;
        // The callback must be registered before the window is opened, because it runs while the
        // window is up. It receives the common base class, which is enough for the file name and
        // the button; the period fields need the casts further down.
        modals.expect<TfrmFI_Planilha_DVN>(classe, [&](TfrmFI_Planilha_DVN &w) {
            EXPECT_TRUE(w.fneArquivo_a_Ser_Gerado->text().endsWith(QDir::separator())) << "starts at the folder";
            // Three texts without a file name: nothing at all, a path ending in a slash and one
            // ending in a backslash. Each must be refused as missing a name rather than taken as a
            // file.
            for (const QString &pasta : {QStringLiteral(""), arquivo(QStringLiteral("DVN/")), QStringLiteral("C:\\Vandrelux\\DVN\\")}) {
                messages.expect(Information, "Obrigatório informar o nome do arquivo DVN à ser gerado");
                gerar(w, pasta);
                messages.verify();
            }
            // The casts sort the windows by how they ask for a period: the CYCRED pair has two
            // lists, the monthly analysis a list and a typed year, and the two limit lists have
            // none and fall to the last branch.
            if (auto *cycred = dynamic_cast<TfrmFI_DVN_Cycred *>(&w)) {
                EXPECT_EQ(cycred->cbAno->itemText(0), "2013");
                EXPECT_EQ(cycred->cbAno->itemText(cycred->cbAno->count() - 1), "2024") << "up to the clock's year";
                messages.expect(Information, "Obrigatório informar o período");
                gerar(w, arquivo(QStringLiteral("x")));
                messages.verify();
                // The fixture's invoices and titles are all of 2024, so January 2013 is a valid
                // period without a single row. That moves the next attempt past the period check
                // and on to the empty result.
                periodo(cycred->cbMes, cycred->cbAno, "01", "2013");
            } else if (auto *euler = dynamic_cast<TfrmFI_DVN_Analise_Mensal *>(&w)) {
                // The box is ticked and disabled, so the user sees the option but cannot turn it
                // off.
                EXPECT_TRUE(euler->CheckBox1->isChecked() && !euler->CheckBox1->isEnabled());
                messages.expect(Information, "Obrigatório informar o período");
                gerar(w, arquivo(QStringLiteral("x")));
                messages.verify();
                // Index 0 is January, the same empty month as in the CYCRED branch.
                euler->cbMes->setCurrentIndex(0);
                euler->edtAno->setText(QStringLiteral("2013"));
            } else {
                // Without a period to move away from, these lists are emptied by clearing the
                // limits themselves. The change stays on the server for the rest of the loop,
                // which does no harm: the windows after them are run for a month without rows
                // anyway.
                session.server.exec(QStringLiteral("UPDATE PG_Terceiro SET Limite_de_Credito = 0, Limite_de_Credito_Diretoria = 0,"
                                                   " Limite_de_Credito_Seguradora = 0;"));
            }
            messages.expect(Information, "Não existem dados disponíveis para a geração da planilha");
            gerar(w, arquivo(QStringLiteral("x")));
            messages.verify();
            // An empty result must leave the window open, so that the user can correct the choice;
            // it closes only after a workbook is written. The reject below is what ends the modal
            // window.
            EXPECT_TRUE(w.isVisible());
            w.reject();
        });
        vx::WindowRegistry::instance().open(classe, nullptr);
        modals.verify();
    }
    // Every attempt that got past the name check used "x", so this single look after the loop
    // covers all five windows.
    EXPECT_FALSE(QFileInfo::exists(arquivo(QStringLiteral("x.xlsx"))));
}

// The report groups customers by the first eight digits of the CNPJ together with their limits.
// Customers 41 and 42 share the root 00123456 but have limits of 1000 and 2000, so the root takes
// two rows, while name, last purchase and open order are worked out for the root as a whole.
TEST_F(PlanilhasDvn, RelatorioDeLimites_UmaLinhaPorRaizELimites_RaizComoTexto_UltimaCompraEPedido)
{
    TfrmFI_Relatorio_Limites_de_Credito w(&session.main());
    showWindow(&w);
    EXPECT_EQ(w.windowTitle(), "Relatório de Limites de Crédito");
    messages.expect(Information, "Arquivo gerado com sucesso!");
    // A bare name without a folder: the workbook is expected in the system folder, with the
    // extension added.
    gerar(w, QStringLiteral("limites"));
    messages.verify();
    EXPECT_EQ(w.result(), QDialog::Accepted);
    const XlsxReadSheet f = XlsxReader(arquivo(QStringLiteral("limites.xlsx"))).sheet(1);
    EXPECT_EQ(f.text("A1"), "Limites de Crédito Terceiros - 05/03/2024 14:30 horas");
    EXPECT_EQ(f.merges, QStringList{"A1:I1"});
    EXPECT_TRUE(f.cell("A1").bold);
    EXPECT_EQ(f.text("B3"), "Razão Social do Cliente");
    EXPECT_EQ(f.cell("E3").align, "right");
    EXPECT_TRUE(f.cell("I3").bold && f.cell("I3").border);
    // Diretoria (40), then the root 00123456 twice (its two sets of limits), by legal name.
    EXPECT_EQ(f.text("A4"), "55555555");
    // Root 55555555 is the start of customer 40's CNPJ, 55555555000155. Column B carries the legal
    // name, which also sets the order of the rows.
    EXPECT_EQ(f.text("B4"), "Diretoria Ltda");
    EXPECT_EQ(f.text("H4"), "") << "no purchase";
    EXPECT_EQ(f.text("I4"), "Não") << "status 5 is no open order";
    EXPECT_EQ(f.cell("D4").number(), 5000.0);
    // Rows 5 and 6 are checked alike because everything here belongs to the root. Order 900 is
    // customer 42's alone, and the legal name of 42 is "Zeros Sul Ltda", yet both rows show "Sim"
    // and "Zeros Ltda".
    for (const char *linha : {"5", "6"}) {
        const QString n = QString::fromLatin1(linha);
        EXPECT_EQ(f.text("A" + n), "00123456") << linha;
        // The root must be a text cell: as a number, 00123456 would lose its leading zeros.
        EXPECT_TRUE(f.cell("A" + n).isText);
        EXPECT_EQ(f.cell("A" + n).numberFormat, "@");
        EXPECT_EQ(f.text("B" + n), "Zeros Ltda") << "the first record's name";
        EXPECT_EQ(f.text("I" + n), "Sim") << "an order in status 9 is open";
        // The cell holds a date serial counted from 30 December 1899, here 45352 for 1 March 2024.
        // Invoice 126 of 2 March is later but has no payment condition, so it does not count as a
        // purchase on credit.
        EXPECT_EQ(f.cell("H" + n).number(), double(QDate(1899, 12, 30).daysTo(QDate(2024, 3, 1)))) << "the latest outgoing invoice on credit";
        EXPECT_EQ(f.cell("H" + n).numberFormat, "dd/mm/yyyy");
        for (const char *c : {"C", "D", "E"}) {
            EXPECT_EQ(f.cell(QLatin1String(c) + n).numberFormat, TPlanilha_DVN::Formato_Valor());
            EXPECT_EQ(f.cell(QLatin1String(c) + n).align, "right");
        }
    }
    // Compared as sets because the order of the root's two rows is not part of what is checked.
    // The "Sim" and "Não" of column F follow the sales block, the only flag in which customers 41
    // and 42 differ.
    EXPECT_EQ(QSet<double>({f.cell("C5").number(), f.cell("C6").number()}), QSet<double>({1000.0, 2000.0}));
    EXPECT_EQ(QSet<QString>({f.text("F5"), f.text("F6")}), QSet<QString>({"Sim", "Não"}));
    // Customers 43, 44 and 45 have all three limits at zero and take no row, which leaves rows 4
    // to 6.
    EXPECT_EQ(f.lastRow(), 6) << "no row without a limit";
    EXPECT_TRUE(f.cell("G6").border) << "the data block is framed";
    paginaComum(f);
}

// Unlike the limits report, this list has one row per customer with the full CNPJ, and only an
// insurer's limit earns a row. Of the fixture's customers that leaves 41 and 42.
TEST_F(PlanilhasDvn, ListaDaSeguradora_SemOsDeLimiteSoDaDiretoria_CnpjComoTextoAte6000)
{
    TfrmFI_DVN_Cycred_Terc_Limite_Credito_Seguradora w(&session.main());
    showWindow(&w);
    messages.expect(Information, "Arquivo gerado com sucesso!");
    // The name is given with ".xls" but the workbook is read back as ".xlsx": the old extension is
    // replaced, not kept in front of the new one.
    gerar(w, arquivo(QStringLiteral("DVN/seguradora.xls")));
    messages.verify();
    const XlsxReadSheet f = XlsxReader(arquivo(QStringLiteral("DVN/seguradora.xlsx"))).sheet(1);
    EXPECT_EQ(f.text("A1"), "Terceiros_com_Limite de Crédito de Seguradora - 05/03/2024 14:30 horas");
    EXPECT_EQ(f.merges, QStringList{"A1:G1"});
    EXPECT_EQ(f.text("D3"), "Descricao_Empresa_Grupo");
    EXPECT_EQ(f.text("A4"), "ZEROS");
    EXPECT_EQ(f.text("C4"), "00123456000101");
    EXPECT_TRUE(f.cell("C4").isText);
    EXPECT_EQ(f.text("D4"), "Grupo Um");
    EXPECT_EQ(f.cell("E4").number(), 20000.0);
    // Customer 41 has no order of its own. The "S" comes from order 900 of customer 42, whose CNPJ
    // has the same root.
    EXPECT_EQ(f.text("G4"), "S") << "the root's order in status 9";
    EXPECT_EQ(f.text("A5"), "ZEROS SUL");
    EXPECT_EQ(f.text("C5"), "00123456000282");
    EXPECT_EQ(f.text("G5"), "S");
    EXPECT_EQ(f.text("A6"), "") << "the board-only customer is not listed";
    // The text format is laid on column C well past the data and stops at row 6000; the next cell
    // must not even exist in the sheet.
    EXPECT_EQ(f.cell("C6000").numberFormat, "@");
    EXPECT_FALSE(f.cell("C6001").exists);
    paginaComum(f);
}

// One row per invoice of the month for the whole group, so invoice 124 of company 2 appears beside
// 123 of company 1. This is the only one of the five windows that closes without a success
// message, hence no messages.expect before generating.
TEST_F(PlanilhasDvn, AnaliseMensal_NotaPorNota_ZerosNaNota_LimitesVaziosSemLimite_Fonte8)
{
    TfrmFI_DVN_Analise_Mensal w(&session.main());
    showWindow(&w);
    EXPECT_TRUE(QFileInfo(vx::systemPath(QStringLiteral("DVN"))).isDir()) << "made when the window shows";
    escolher(w.cbMes, "03 - Março");
    w.edtAno->setText(QStringLiteral("2024"));
    gerar(w, arquivo(QStringLiteral("DVN/marco")));
    EXPECT_EQ(w.result(), QDialog::Accepted) << "closes without a message";
    // The reader is kept in a named variable because the sheet is bound by reference; the other
    // tests copy the sheet out of a temporary reader.
    const XlsxReader livro(arquivo(QStringLiteral("DVN/marco.xlsx")));
    const XlsxReadSheet &f = livro.sheet(1);
    EXPECT_EQ(f.name, "Análise Mensal");
    EXPECT_EQ(f.text("A1"), "Declaração de Volume de Négócios - Análise Mensal - Nota por Nota - Março/2024");
    EXPECT_EQ(f.cell("A1").fontSize, 8);
    EXPECT_EQ(f.merges, QStringList{"A1:J1"});
    EXPECT_EQ(f.cell("E3").align, "center");
    // The group's outgoing invoices on credit of March, by trade name: SEM LIMITE's 123, ZEROS's 124.
    EXPECT_EQ(f.text("A4"), "SEM LIMITE");
    // Invoice 123 is padded to six digits and written as text, so the zeros survive in the
    // workbook.
    EXPECT_EQ(f.text("E4"), "000123");
    EXPECT_TRUE(f.cell("E4").isText);
    EXPECT_EQ(f.text("G4"), "28 DDL");
    EXPECT_EQ(f.cell("F4").number(), 1500.5);
    EXPECT_EQ(f.cell("F4").numberFormat, TPlanilha_DVN::Formato_Valor(true));
    EXPECT_TRUE(f.cell("F4").numberFormat.contains("[Red]"));
    // Customer 45 has no limit of any kind. The three limit columns are then left as empty text,
    // so that a missing limit cannot be read as a limit of 0,00.
    for (const char *c : {"H4", "I4", "J4"}) {
        EXPECT_EQ(f.cell(c).numberFormat, "@") << c << ": an empty text, not a zero amount";
        EXPECT_EQ(f.text(c), "") << c;
    }
    EXPECT_EQ(f.text("A5"), "ZEROS");
    EXPECT_EQ(f.text("E5"), "000124");
    EXPECT_EQ(f.cell("H5").number(), 1000.0);
    EXPECT_EQ(f.cell("I5").number(), 20000.0);
    EXPECT_EQ(f.cell("B5").fontSize, 8);
    // The invoices left out are 127, 126 and 125, in the order of the reasons given.
    EXPECT_EQ(f.text("A6"), "") << "no other invoice: status 1, no condition, another month";
    paginaComum(f);
}

// Adds up the titles of March per group, insurer's limit and band. Customers with an insurer's
// limit are split by days from issue to due date, the others by kind of sale. Titles 10, 11 and 12
// stay out for their status, their kind and their month; at 999 each they would be conspicuous in
// any sum.
TEST_F(PlanilhasDvn, CycredResumo_FaixasDePrazoETiposDeVenda_SimAntesDeNao_SomasExatas)
{
    TfrmFI_DVN_Cycred_Analise_Mensal w(&session.main());
    showWindow(&w);
    periodo(w.cbMes, w.cbAno, "03", "2024");
    messages.expect(Information, "Arquivo gerado com sucesso!");
    gerar(w, arquivo(QStringLiteral("DVN/cycred")));
    messages.verify();
    const XlsxReadSheet f = XlsxReader(arquivo(QStringLiteral("DVN/cycred.xlsx"))).sheet(1);
    EXPECT_EQ(f.name, "DVN");
    EXPECT_EQ(f.text("A1"), "DVN CYCRED - 03/2024");
    EXPECT_EQ(f.merges, QStringList{"A1:D1"});
    // One expected row: columns B, C and D. Column A is the same group throughout.
    struct Linha {
        const char *limite, *faixa;
        double valor;
    };
    // With an insurer limit: 0 and -3 days and 30 in the first band, 31, 121. Without: due on
    // issue (a company of the system too) in cash, the company of the system, the refused one,
    // the rest.
    const Linha esperadas[] = {{"Sim", "00 a 30 Dias", 600.60},         {"Sim", "121 Dias ou mais", 500},
                               {"Sim", "31 a 60 Dias", 400},            {"Não", "Classificados como Nada", 80},
                               {"Não", "Outros", 90},                   {"Não", "Vendas à Empresa Vinculada", 70},
                               {"Não", "Vendas à Vista", 60}};
    int linha = 4;
    // The first sum is 100.10 + 200.20 + 300.30 = 600.60, for terms of 0, -3 and 30 days. "Sim"
    // comes before "Não", and within each the bands are in text order, which puts "121 Dias ou
    // mais" ahead of "31 a 60 Dias".
    for (const Linha &e : esperadas) {
        const QString n = QString::number(linha++);
        EXPECT_EQ(f.text("A" + n), "Grupo Um") << n.toStdString();
        EXPECT_EQ(f.text("B" + n), QString::fromUtf8(e.limite)) << n.toStdString();
        EXPECT_EQ(f.text("C" + n), QString::fromUtf8(e.faixa)) << n.toStdString();
        EXPECT_DOUBLE_EQ(f.cell("D" + n).number(), e.valor) << n.toStdString();
        EXPECT_EQ(f.cell("D" + n).numberFormat, TPlanilha_DVN::Formato_Valor());
        EXPECT_TRUE(f.cell("D" + n).border);
    }
    EXPECT_EQ(f.lastRow(), 10);
    paginaComum(f);
}

// The same titles as in the summary, one row each and not added up: titles 1 to 9 of the fixture,
// in rows 4 to 12.
TEST_F(PlanilhasDvn, CycredDetalhado_UmaLinhaPorTitulo_DatasComoTexto_Prazo)
{
    TfrmFI_DVN_Cycred_Analise_Mensal_Tit_Detalhados w(&session.main());
    showWindow(&w);
    periodo(w.cbMes, w.cbAno, "03", "2024");
    messages.expect(Information, "Arquivo gerado com sucesso!");
    gerar(w, arquivo(QStringLiteral("DVN/titulos")));
    messages.verify();
    const XlsxReadSheet f = XlsxReader(arquivo(QStringLiteral("DVN/titulos.xlsx"))).sheet(1);
    EXPECT_EQ(f.name, "DVN - Títulos Detalhados");
    EXPECT_EQ(f.text("A1"), "DVN CYCRED - Títulos Detalhados - 03/2024");
    EXPECT_EQ(f.merges, QStringList{"A1:M1"});
    QStringList numeros;
    // The title numbers are collected first so that a title can be found wherever the sort order
    // puts it.
    for (int l = 4; l <= 12; ++l)
        numeros << f.text(QStringLiteral("H%1").arg(l));
    EXPECT_EQ(numeros.size(), 9);
    EXPECT_FALSE(numeros.contains("110")) << "cancelled";
    EXPECT_FALSE(numeros.contains("112")) << "another month";
    EXPECT_EQ(f.text("A13"), "");
    // Company 1's titles of ZEROS come in number order after FILIAL's and NEGADO's.
    const int i = numeros.indexOf("102") + 4;
    // indexOf gives -1 for a missing number, which becomes 3 here. Stopping at once keeps the
    // checks below from reading the header row as if it were the title.
    ASSERT_GE(i, 4);
    const QString n = QString::number(i);
    EXPECT_EQ(f.text("B" + n), "MATRIZ");
    EXPECT_EQ(f.text("E" + n), "00123456000101");
    // The dates are text in this sheet, unlike the date serials of the limits report.
    EXPECT_EQ(f.text("J" + n), "10/03/2024");
    EXPECT_TRUE(f.cell("J" + n).isText);
    EXPECT_EQ(f.text("K" + n), "07/03/2024");
    // The term is the due date minus the issue date and keeps its sign: 7 March less 10 March
    // gives -3.
    EXPECT_EQ(f.cell("L" + n).number(), -3.0);
    EXPECT_DOUBLE_EQ(f.cell("M" + n).number(), 200.20);
    EXPECT_EQ(f.cell("F" + n).number(), 20000.0);
    EXPECT_EQ(f.cell("E9000").numberFormat, "@");
    paginaComum(f);
}

// ---- The demo ----

namespace {

// Runs the same windows on the demo data. There is no fixed clock here, so the periods have to
// follow today's date and the checks look rows up by content instead of by position.
class PlanilhasDvnDemo : public ::testing::Test {
protected:
    PlanilhasDvnDemo() { session.loadDemo(1); }

    // The sheet's row whose column `coluna` reads `texto` (0 when none).
    static int linhaCom(const XlsxReadSheet &f, const QString &coluna, const QString &texto)
    {
        // Data starts at row 4, below the title and the headers, so 0 can never be a real row.
        // With repeated texts the first row wins.
        for (int linha = 4; linha <= f.lastRow(); ++linha)
            if (f.text(coluna + QString::number(linha)) == texto)
                return linha;
        return 0;
    }

    // Generates the window's workbook under `nome` in the system folder's "DVN" and reads it back;
    // all but the invoice-by-invoice declaration say so.
    XlsxReadSheet gerar(TfrmFI_Planilha_DVN &w, const QString &nome, bool avisa = true)
    {
        showWindow(&w);
        const QString caminho = QDir(vx::systemPath(QStringLiteral("DVN"))).filePath(nome);
        // The folder is made here as well, so the path exists whichever window is generating. The
        // name goes in without an extension, which is added again for the reader.
        QDir().mkpath(QFileInfo(caminho).path());
        w.fneArquivo_a_Ser_Gerado->setText(caminho);
        if (avisa)
            messages.expect(Information, "Arquivo gerado com sucesso!");
        click(w.btnGerar);
        messages.verify();
        return XlsxReader(caminho + QStringLiteral(".xlsx")).sheet(1);
    }

    ClientSession session{QString()};
    Messages messages;
    // Set once per test, so the period chosen and the rows expected cannot fall in different
    // months. addMonths stops at the end of a shorter month: from 31 March it gives the last day
    // of February, not a day in March.
    const QDate mesPassado = QDate::currentDate().addMonths(-1);
};

} // namespace

// The demo's customers give each mix of limits: the board's only, a root beginning with zeros
// with an approved order, one refused by the insurer, Metalúrgica Gama's root in both companies.
TEST_F(PlanilhasDvnDemo, TheLimitListsShowEachMixOfLimits)
{
    TfrmFI_Relatorio_Limites_de_Credito limites(&session.main());
    const XlsxReadSheet f = gerar(limites, QStringLiteral("limites"));
    const int omega = linhaCom(f, QStringLiteral("B"), QStringLiteral("Trefilados Ômega Ltda"));
    ASSERT_GT(omega, 0);
    EXPECT_EQ(f.cell(QStringLiteral("D%1").arg(omega)).number(), 40000.0);
    EXPECT_EQ(f.cell(QStringLiteral("E%1").arg(omega)).number(), 0.0);
    // Found by the root as text, which succeeds only if the zeros were kept. The purchase date
    // moves with today's date, so the check below asks only that there is one.
    const int zeta = linhaCom(f, QStringLiteral("A"), QStringLiteral("00123456"));
    ASSERT_GT(zeta, 0);
    EXPECT_EQ(f.text(QStringLiteral("I%1").arg(zeta)), "Sim") << "its order in status 9";
    EXPECT_GT(f.cell(QStringLiteral("H%1").arg(zeta)).number(), 0.0) << "last month's invoice";
    // linhaCom stops at the first match, so the rows of this root are counted in a loop of their
    // own, each match adding 1.
    int gama = 0;
    for (int linha = 4; linha <= f.lastRow(); ++linha)
        gama += f.text(QStringLiteral("A%1").arg(linha)) == QLatin1String("55667788");
    EXPECT_EQ(gama, 2) << "one row per set of limits of the root";
    EXPECT_GT(linhaCom(f, QStringLiteral("A"), QStringLiteral("12345678")), 0) << "the company of the system";

    TfrmFI_DVN_Cycred_Terc_Limite_Credito_Seguradora seguradora(&session.main());
    const XlsxReadSheet s = gerar(seguradora, QStringLiteral("seguradora"));
    // Column A of this list is the trade name, not the root as in the limits report. A result of 0
    // means the customer is not listed.
    EXPECT_EQ(linhaCom(s, QStringLiteral("A"), QStringLiteral("Trefilados Ômega")), 0);
    EXPECT_EQ(linhaCom(s, QStringLiteral("A"), QStringLiteral("Laminados Kappa")), 0);
    EXPECT_GT(linhaCom(s, QStringLiteral("C"), QStringLiteral("00123456000149")), 0) << "its leading zeros kept";
}

// Last month's declarations: the invoice numbered 123, and every kind of sale of the CYCRED summary.
TEST_F(PlanilhasDvnDemo, LastMonthsDeclarationsShowTheInvoice123AndEveryKindOfSale)
{
    TfrmFI_DVN_Analise_Mensal nota(&session.main());
    // The list starts with January at index 0, hence the month less one. The period is set before
    // the window is shown and has to survive the showing.
    nota.cbMes->setCurrentIndex(mesPassado.month() - 1);
    nota.edtAno->setText(QString::number(mesPassado.year()));
    const XlsxReadSheet f = gerar(nota, QStringLiteral("nota_por_nota"), false);
    const int linha = linhaCom(f, QStringLiteral("E"), QStringLiteral("000123"));
    ASSERT_GT(linha, 0);
    EXPECT_EQ(f.text(QStringLiteral("A%1").arg(linha)), "Gama Sul");
    EXPECT_EQ(f.cell(QStringLiteral("F%1").arg(linha)).number(), 7300.0);

    TfrmFI_DVN_Cycred_Analise_Mensal cycred(&session.main());
    // Pads the month to two digits to match the list's texts: 3 becomes "03".
    escolher(cycred.cbMes, QStringLiteral("%1").arg(mesPassado.month(), 2, 10, QLatin1Char('0')));
    escolher(cycred.cbAno, QString::number(mesPassado.year()));
    const XlsxReadSheet c = gerar(cycred, QStringLiteral("cycred"));
    // The three bands and the four kinds of sale must each have at least one row; the amounts are
    // not checked here.
    for (const char *faixa : {"00 a 30 Dias", "31 a 60 Dias", "121 Dias ou mais", "Vendas à Vista", "Vendas à Empresa Vinculada",
                              "Classificados como Nada", "Outros"})
        EXPECT_GT(linhaCom(c, QStringLiteral("C"), QString::fromUtf8(faixa)), 0) << faixa;
}
