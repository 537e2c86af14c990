// The Inovar-Auto self-declaration: the declaration register and its operations window (checks,
// numbering, the customer search, the rules the server keeps for any writer), and the XML file,
// read back as bytes and validated by xmllint against a schema written here from the
// programme's element list (tests/data/InovarAuto_AutoDeclaracao.xsd).

#include "client/accounting/Inovar_Auto_XML.h"
#include "client/accounting/UfrmCT_Inovar_Auto_Declaracao_de_Venda.h"
#include "client/accounting/UfrmCT_Inovar_Auto_Declaracao_de_Venda_Item.h"
#include "client/accounting/UfrmCT_Inovar_Auto_Gera_XML.h"
#include "client/shell/tests/RegistroTeste.h"
#include "client/stock/tests/JanelaSubstituta.h"

#include "platform/dataset/Field.h"
#include "platform/format/Encoding.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/DirectoryEdit.h"
#include "tests/support/Checkers.h"
#include "tests/support/Fixtures.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTreeWidget>

using namespace vx::test;

namespace {

// Group 1: the head office (1) and a branch whose establishment is 0011 (2), both entered by the
// user; company 3 is of another group. March 2016 has operations of both group companies and of company 3.
const QString kInovarFixture = QStringLiteral(R"(
INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade) VALUES (1, 'Marta Contadora', 'marta');
INSERT INTO PG_Empresa_Grupo (ID_Empresa_Grupo, Descricao_Empresa_Grupo) VALUES (1, 'Grupo Aços'), (2, 'Outro Grupo');
INSERT INTO PG_Empresa (ID_Empresa, Razao_Social_Empresa, CNPJ_Empresa, ID_Empresa_Grupo, Empresa_Disponivel) VALUES
  (1, 'Aços Matriz Ltda', '12345678000195', 1, 'S'), (2, 'Aços Filial Ltda', '12345678001195', 1, 'S'),
  (3, 'Outra Empresa', '99888777000100', 2, 'S');
INSERT INTO CA_Entidade_Empresa (ID_Empresa, ID_Entidade, Acesso_Permitido) VALUES (2, 1, 'S');
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Razao_Social, CNPJ_CPF, Tipo_de_Pessoa) VALUES
  (10, 1, 'Aço & Cia <Sul>', '11444777000161', 'J'), (11, 1, 'Montadora Ltda €', '45678912000155', 'J'),
  (12, 1, 'José da Silva', '39053344705', 'F');
INSERT INTO CT_Ano (Ano, Disponivel) VALUES (2017, 'S'), (2016, 'S');
INSERT INTO CT_Ano_Mes (Ano, Mes, Disponivel) VALUES (2016, 3, 'S'), (2016, 4, 'S'), (2017, 1, 'S');
INSERT INTO CT_Inovar_Auto (ID_Empresa, Ano, Mes, ID_Resp_Inclusao, Data_Inclusao) VALUES
  (1, 2016, 3, 1, '2016-04-02 10:00:00'), (1, 2016, 4, 1, '2016-05-02 10:00:00');
INSERT INTO CT_Inovar_Auto_Operacao (ID_Empresa, Ano, Mes, Operacao, ID_Resp_Inclusao_Alteracao, Data_Inclusao_Alteracao, ID_Terceiro,
  Valor_Total_Notas_Fiscais, Valor_Parcela_Dedutivel) VALUES
  (1, 2016, 3, 1, 1, '2016-04-02 10:05:00', 10, 1234.50, 0),
  (1, 2016, 3, 2, 1, '2016-04-02 10:06:00', 11, 100, 20.10),
  (1, 2016, 3, 3, 1, '2016-04-02 10:07:00', 12, 50, 5),
  (2, 2016, 3, 1, 1, '2016-04-02 10:08:00', 10, 700, 70),
  (3, 2016, 3, 1, 1, '2016-04-02 10:09:00', 10, 999, 99);
)");

// Holds what the tests below share: the data above, the rights, a fixed clock and the list of
// scripted modal windows. GoogleTest builds a new object for each test, so rows a test saves and
// windows it counts do not carry over to the next.
class InovarAuto : public RegistroTeste {
protected:
    InovarAuto() : RegistroTeste(kInovarFixture)
    {
        // Both windows are granted here, before a test body runs, so that a refusal in a test
        // comes from the window's own checks or the server's rules and not from a missing right.
        session.server.grant({QStringLiteral("CT_Inovar_Auto_Declaracao_de_Venda"), QStringLiteral("CT_Inovar_Auto_Gerar_Arquivo_XML")});
    }

    // Leaves the dataset on the first row whose field holds the value. Callers depend on that
    // cursor: the master's position decides which operations are listed, and the detail's position
    // decides which operation a double click opens.
    static void irPara(vx::ClientDataSet &ds, const char *campo, int valor)
    {
        // Returning from inside the loop is what keeps the cursor on the match. For operation 2 in
        // March the walk passes operation 1 and stops on the second row.
        for (ds.first(); !ds.eof(); ds.next())
            if (ds.fieldByName(QLatin1String(campo))->asInteger() == valor)
                return;
        // Reached only when the walk ran to the end. Failing here names the missing value, where
        // going on would test some other row.
        fail(QStringLiteral("%1 %2 not listed").arg(QLatin1String(campo)).arg(valor));
    }

    // Opens the operations window directly, without going through the declaration. Operacao picks
    // the row to stand on; its default of 0 matches no operation in the fixture.
    std::unique_ptr<TfrmCT_Inovar_Auto_Declaracao_de_Venda_Item> abrirOperacoes(int Ano, int Mes, int Operacao = 0)
    {
        // The window has the main window as parent and the caller as owner. Qt takes a destroyed
        // child off its parent's list, so this is no double delete as long as the pointer goes
        // before the session, which holds for a local of a test body.
        auto w = std::make_unique<TfrmCT_Inovar_Auto_Declaracao_de_Venda_Item>(&session.main());
        // The month and the operation are handed over as properties before the window is shown, so
        // they are already in place when it opens its list.
        w->setProperty("Ano", Ano);
        w->setProperty("Mes", Mes);
        w->setProperty("Operacao", Operacao);
        showWindow(w.get());
        return w;
    }

    // Dates the records saved in the tests: the declaration and the new operation are both
    // expected with 2016-04-10 09:30:00. A change here must be repeated in those expected texts.
    FixedClock relogio{QDateTime(QDate(2016, 4, 10), QTime(9, 30))};
    // Keeps every modal window opened during the test, so shown().size() is a running total and
    // not the count since the last verify.
    Modals modals;
};

QString xsd()
{
    // The schema is found from the source tree named by VX_SOURCE_DIR. With the variable unset,
    // QDir falls back to the current directory and the path becomes relative to wherever the test
    // was started.
    return QDir(qEnvironmentVariable("VX_SOURCE_DIR")).filePath(QStringLiteral("client/accounting/tests/data/InovarAuto_AutoDeclaracao.xsd"));
}

// xmllint's verdict on the file against the schema; an empty text when it passes.
QString validar(const QString &arquivo)
{
    // Looked up on the PATH. Without xmllint the answer depends on checkersRequired(): a text that
    // fails the test where the checkers are required, an empty one elsewhere, in which case the
    // schema has not been checked at all.
    const QString xmllint = QStandardPaths::findExecutable(QStringLiteral("xmllint"));
    if (xmllint.isEmpty())
        return checkersRequired() ? QStringLiteral("xmllint is not installed") : QString();
    // Arguments go as a list, without a shell, so spaces in the temporary path need no quoting.
    // The --noout option stops xmllint from printing the document back.
    QProcess p;
    p.start(xmllint, {QStringLiteral("--noout"), QStringLiteral("--schema"), xsd(), arquivo});
    // False when the program could not be started as well as when it ran past Qt's default limit
    // of 30 seconds, so neither is taken for a valid file.
    if (!p.waitForFinished())
        return QStringLiteral("xmllint did not finish");
    // The exit code decides, not whether the error output is empty: xmllint writes there for a
    // valid file too. On failure that same output is returned, so the assertion prints the schema
    // errors.
    return p.exitCode() == 0 ? QString() : QString::fromLocal8Bit(p.readAllStandardError());
}

} // namespace

// Needs neither window nor session, hence TEST and not TEST_F: the two functions work on their
// arguments alone.
TEST(InovarAutoXml, AmountsAndHeadOffice)
{
    // Zero and negative amounts both come out as a bare 0, without decimals. Positive ones carry
    // exactly two, padded (1234.5 gives 1234.50) or rounded (1234567.899 gives 1234567.90), with a
    // point and no thousands separator.
    const struct {
        const char *valor;
        const char *esperado;
    } valores[] = {{"1234.5", "1234.50"}, {"0", "0"}, {"-3", "0"}, {"0.01", "0.01"}, {"1234567.899", "1234567.90"}};
    for (const auto &v : valores)
        EXPECT_EQ(Formatar_Valor_XML(vx::Decimal::fromString(QString::fromLatin1(v.valor)), 2), QString::fromLatin1(v.esperado)) << v.valor;
    // The four digits after the first eight decide: 12345678 0001 95 is the head office. The last
    // case has 0002 there, so being any establishment other than 0001 is enough for false.
    EXPECT_TRUE(Matriz_Inovar_Auto(QStringLiteral("12345678000195")));
    EXPECT_FALSE(Matriz_Inovar_Auto(QStringLiteral("12345678001195"))) << "establishment 0011 is a branch";
    EXPECT_FALSE(Matriz_Inovar_Auto(QStringLiteral("12345678000276")));
}

// Walks one declaration from browsing to the saved row. Each refused confirmation leaves the
// insert open, so the next field is filled in on the same record.
TEST_F(InovarAuto, TheDeclaration_ChecksInOrder_SavedForTheCompanyAndTheUser)
{
    auto w = abrir<TfrmCT_Inovar_Auto_Declaracao_de_Venda>();
    EXPECT_EQ(w->windowTitle(), "Inovar Auto - Auto Declaração de Venda");
    EXPECT_EQ(w->edtCNPJ_Empresa->text(), "12345678000195");
    EXPECT_EQ(w->edtRazao_Social_Empresa->text(), "Aços Matriz Ltda");
    ASSERT_EQ(w->cdsCT_Inovar_Auto.recordCount(), 2) << "the current company's declarations only";
    // Goes to March 2016, the row with operations. The month name, the person responsible and the
    // operations list checked below all follow this cursor.
    w->cdsCT_Inovar_Auto.first();
    EXPECT_EQ(w->dblkpMes->currentText(), "Março");
    EXPECT_EQ(w->edtResp_Inclusao->text(), "Marta Contadora");
    // March also has an operation 1 of company 2 and another of company 3; three rows means both
    // were left out.
    ASSERT_EQ(w->cdsCT_Inovar_Auto_Operacao.recordCount(), 3);
    EXPECT_EQ(w->cdsCT_Inovar_Auto_Operacao.fieldByName("Razao_Social")->asString(), "Aço & Cia <Sul>");

    click(w.get(), "btnIncluir");
    // The user is filled in as soon as the insert starts, not on saving, which is why the name can
    // be shown before anything is confirmed.
    EXPECT_EQ(w->cdsCT_Inovar_Auto.fieldByName("ID_Resp_Inclusao")->asInteger(), 1);
    EXPECT_EQ(w->edtResp_Inclusao->text(), "Marta Contadora");
    // Year and month are both empty here but only one message is expected, so the first failed
    // check must end the confirmation.
    messages.expect(Information, "Favor Informar o Ano!");
    click(w.get(), "btnconfirmar");
    messages.verify();
    // With the year filled in, the same button gets as far as the month check.
    escolher(w->RxDBLkpCAno, QStringLiteral("2017"));
    messages.expect(Information, "Favor Informar o Mês!");
    click(w.get(), "btnconfirmar");
    messages.verify();
    escolher(w->dblkpMes, QStringLiteral("Janeiro"));
    click(w.get(), "btnconfirmar");
    // Leaving edit mode shows that the confirmation went through; the row itself is then read from
    // the server and not from the window's dataset.
    EXPECT_FALSE(w->Editando());
    // The columns are joined into one text so that a single comparison covers company, user and
    // time. The company was never typed: it comes from the session.
    EXPECT_EQ(servidor("Select ID_Empresa || '|' || ID_Resp_Inclusao || '|' || Data_Inclusao From CT_Inovar_Auto Where Ano = 2017"),
              "1|1|2016-04-10 09:30:00");
}

// Follows the double click on the grid in three states: a month with operations, a month without
// them and a declaration under edit.
TEST_F(InovarAuto, TheOperationsGrid_OpensTheMonthOnItsRow_AndListsAgain)
{
    auto w = abrir<TfrmCT_Inovar_Auto_Declaracao_de_Venda>();
    // The month has to be chosen before the operation, because the operations listed are those of
    // the current declaration.
    irPara(w->cdsCT_Inovar_Auto, "Mes", 3);
    irPara(w->cdsCT_Inovar_Auto_Operacao, "Operacao", 2);
    // The script is registered before the double click: the modal window runs inside that click,
    // and the lines after it are reached only once the window has closed.
    modals.expect<TfrmCT_Inovar_Auto_Declaracao_de_Venda_Item>(
        "frmCT_Inovar_Auto_Declaracao_de_Venda_Item", [&](TfrmCT_Inovar_Auto_Declaracao_de_Venda_Item &item) {
            EXPECT_EQ(item.Ano, 2016u);
            EXPECT_EQ(item.Mes, 3u);
            EXPECT_EQ(item.cdsCT_Inovar_Auto_Operacao.recordCount(), 3);
            // The window stands on the operation that was current in the grid, not on its first
            // row, which would be operation 1.
            EXPECT_EQ(item.cdsCT_Inovar_Auto_Operacao.fieldByName("Operacao")->asInteger(), 2);
            EXPECT_EQ(item.edtRazao_Social_Cliente->text(), "Montadora Ltda €");
            // The fixture stores the bare digits 45678912000155; the punctuation is added for
            // display.
            EXPECT_EQ(item.edtCNPJ_CPF_Cliente->text(), "45.678.912/0001-55");
            // A change typed there is listed when it closes.
            click(&item, "btnAlterar");
            // Operation 2 starts at 100, so reading 150 in the outer grid later proves that the
            // list was read again.
            item.cdsCT_Inovar_Auto_Operacao.fieldByName("Valor_Total_Notas_Fiscais")->setAsString(QStringLiteral("150"));
            click(&item, "btnconfirmar");
        });
    doubleClick(w->dbgOperacoes->viewport());
    modals.verify();
    // The list has been read again, so the row is looked up afresh before its value is compared,
    // with no reliance on where the cursor was left.
    irPara(w->cdsCT_Inovar_Auto_Operacao, "Operacao", 2);
    EXPECT_EQ(w->cdsCT_Inovar_Auto_Operacao.fieldByName("Valor_Total_Notas_Fiscais")->asString(), "150");

    // April has no operations: the window opens on an empty list, where a first one is typed.
    irPara(w->cdsCT_Inovar_Auto, "Mes", 4);
    // Company 1 does have a declaration for April, so it is the operations alone that are missing.
    EXPECT_TRUE(w->cdsCT_Inovar_Auto_Operacao.isEmpty());
    modals.expect<TfrmCT_Inovar_Auto_Declaracao_de_Venda_Item>(
        "frmCT_Inovar_Auto_Declaracao_de_Venda_Item",
        [&](TfrmCT_Inovar_Auto_Declaracao_de_Venda_Item &item) { EXPECT_TRUE(item.cdsCT_Inovar_Auto_Operacao.isEmpty()); });
    doubleClick(w->dbgOperacoes->viewport());
    modals.verify();

    // Nothing while the declaration is being edited.
    click(w.get(), "btnAlterar");
    // This double click has no script because no window may open.
    doubleClick(w->dbgOperacoes->viewport());
    // Two is the total from the March and April openings above; a window opened during the edit
    // would make it three.
    EXPECT_TRUE(modals.shown().size() == 2);
}

// Takes one new operation through its refusals, the customer search and saving, then changes it to
// see what an abandoned search does.
TEST_F(InovarAuto, AnOperation_ChecksInOrder_TakesTheNextNumber_AndTheChosenCustomer)
{
    // The customer search is opened by this class name. The scripts below only set properties on
    // it, which is all the operations window reads back from a choice.
    JanelaSubstituta busca(QStringLiteral("TfrmProcura_Terceiro_Grid"));
    auto w = abrirOperacoes(2016, 3);
    // Company 1 has operations 1 to 3 in March, so the next is 4. Companies 2 and 3 have only an
    // operation 1 in that month and play no part in it.
    EXPECT_EQ(w->Retornar_Proxima_Operacao(), 4);
    click(w.get(), "btnIncluir");
    EXPECT_TRUE(w->edtRazao_Social_Cliente->text().isEmpty());
    // Each row breaks the rule whose message it names. The customer is missing in all three, so
    // the first two rows also show that both amounts are checked before the customer.
    const struct {
        const char *total, *parcela, *mensagem;
    } casos[] = {
        {"0", "10", "Favor Informar o Valor Total das Notas Fiscais!"},
        {"100", "0", "Favor Informar o Valor da Parcela Dedutível!"},
        {"100", "10", "Favor Informar o Cliente!"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.mensagem);
        // The amounts are written straight to the dataset's current record, the insert begun
        // above.
        w->cdsCT_Inovar_Auto_Operacao.fieldByName("Valor_Total_Notas_Fiscais")->setAsString(QString::fromLatin1(c.total));
        w->cdsCT_Inovar_Auto_Operacao.fieldByName("Valor_Parcela_Dedutivel")->setAsString(QString::fromLatin1(c.parcela));
        messages.expect(Information, QString::fromUtf8(c.mensagem));
        click(w.get(), "btnconfirmar");
        messages.verify();
        // The insert must survive each refusal, since the next case goes on with the same record.
        EXPECT_TRUE(w->Editando());
    }
    // Leaves the properties a chosen customer would leave: the identifier, which is saved, and the
    // document and name, which are displayed.
    modals.expect(QStringLiteral("TfrmProcura_Terceiro_Grid"), [](QWidget &j) {
        j.setProperty("ID_Terceiro_Selecionado", 12);
        j.setProperty("CNPJ_CPF_Selecionado", QStringLiteral("39053344705"));
        j.setProperty("Razao_Social_Terceiro_Selecionado", QStringLiteral("José da Silva"));
    });
    click(w->btnProcura_Cliente);
    modals.verify();
    // Eleven digits are punctuated as a personal CPF, where the fourteen of a company get the CNPJ
    // mask.
    EXPECT_EQ(w->edtCNPJ_CPF_Cliente->text(), "390.533.447-05");
    // The amounts are still 100 and 10 from the last case, so the customer was the only thing
    // lacking.
    click(w.get(), "btnconfirmar");
    EXPECT_FALSE(w->Editando());
    // Operacao > 3 leaves out the three operations of the fixture, so the one row read is the new
    // one, with number 4 assigned and the fixed clock's time.
    EXPECT_EQ(servidor("Select Operacao || '|' || ID_Terceiro || '|' || ID_Resp_Inclusao_Alteracao || '|' || Data_Inclusao_Alteracao"
                       "  From CT_Inovar_Auto_Operacao Where ID_Empresa = 1 and Ano = 2016 and Mes = 3 and Operacao > 3"),
              "4|12|1|2016-04-10 09:30:00");

    // A search closed without a choice clears the customer; outside editing it does not open.
    click(w.get(), "btnAlterar");
    // The script sets nothing, which is how a search closed without a choice looks to the caller.
    // Customer 12 is on the record at this point, so the two checks below show it being cleared.
    modals.expect(QStringLiteral("TfrmProcura_Terceiro_Grid"), [](QWidget &) {});
    click(w->btnProcura_Cliente);
    modals.verify();
    EXPECT_EQ(w->ID_Terceiro, 0);
    EXPECT_TRUE(w->edtRazao_Social_Cliente->text().isEmpty());
    // Cancelling ends the edit, and the click that follows must open nothing: the total stays at
    // the two searches scripted above.
    click(w.get(), "btnCancelar");
    click(w->btnProcura_Cliente);
    EXPECT_EQ(modals.shown().size(), 2);

    // The first operation of a month is number 1.
    auto abril = abrirOperacoes(2016, 4);
    // April has no operation to number from, so the count starts at 1 instead of continuing
    // March's.
    EXPECT_EQ(abril->Retornar_Proxima_Operacao(), 1);
}

// Goes around the window's buttons and applies the dataset's changes directly, so that each
// refusal has to come from the server.
TEST_F(InovarAuto, TheServerKeepsTheOperationsRules_ForAnyWriter)
{
    // Opened on operation 2, because edit() below changes whichever row is current.
    auto w = abrirOperacoes(2016, 3, 2);
    // Sent without the window's checks, as another client could.
    w->cdsCT_Inovar_Auto_Operacao.edit();
    // Takes the deductible part from 20.10 to 0, which breaks one rule and leaves the rest of the
    // row valid.
    w->cdsCT_Inovar_Auto_Operacao.fieldByName("Valor_Parcela_Dedutivel")->setAsString(QStringLiteral("0"));
    w->cdsCT_Inovar_Auto_Operacao.post();
    messages.expect(Information, "Favor Informar o Valor da Parcela Dedutível!");
    // The argument tolerates no errors, and the result counts them: above zero means that the
    // change was refused.
    EXPECT_GT(w->cdsCT_Inovar_Auto_Operacao.applyUpdates(0), 0);
    messages.verify();
    // Drops the refused change. Left pending, it would go out again with the insert below, and its
    // message would come in place of the one expected there.
    w->cdsCT_Inovar_Auto_Operacao.cancelUpdates();

    w->cdsCT_Inovar_Auto_Operacao.append();
    // Every value is acceptable except the last: user 7 is named as responsible while the session
    // belongs to user 1.
    for (const auto &[campo, valor] : {std::pair{"ID_Terceiro", 10}, std::pair{"Operacao", 9}, std::pair{"Valor_Total_Notas_Fiscais", 10},
                                       std::pair{"Valor_Parcela_Dedutivel", 1}, std::pair{"ID_Resp_Inclusao_Alteracao", 7}})
        w->cdsCT_Inovar_Auto_Operacao.fieldByName(QLatin1String(campo))->setAsInteger(valor);
    w->cdsCT_Inovar_Auto_Operacao.post();
    messages.expect(Information, "A Operação da Auto Declaração de Venda é incluída em nome do próprio usuário.");
    EXPECT_GT(w->cdsCT_Inovar_Auto_Operacao.applyUpdates(0), 0);
    messages.verify();
    // Read from the server's table, since the local dataset still holds the refused row.
    EXPECT_EQ(servidor("Select Count(*) From CT_Inovar_Auto_Operacao Where Operacao = 9"), "0");
}

// Generates the file for March 2016 and reads it three ways: as raw bytes for the encoding, as
// text for the content, and through the schema for the structure.
TEST_F(InovarAuto, TheXmlFile_OneDeclarantPerGroupCompany_PassesTheSchema)
{
    // The folder and the file in it are removed when this object goes out of scope, at the end of
    // the test.
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("inovar.xml"));
    auto w = abrir<TfrmCT_Inovar_Auto_Gera_XML>();
    EXPECT_EQ(w->lblGrupo_Empresa->text(), "Grupo Aços");
    EXPECT_EQ(w->cbRetificadora->currentText(), "Não");
    // The fixture inserts 2017 before 2016, so finding 2016 first shows that the list is sorted
    // and not merely in order of entry.
    EXPECT_EQ(w->cdsCT_Ano.fieldByName("Ano")->asInteger(), 2016) << "years in order";
    escolher(w->RxDBLkpCAno, QStringLiteral("2016"));
    // The tree needs both year and month, and is filled by choosing the second of them.
    EXPECT_EQ(w->TreeOperacoes->topLevelItemCount(), 0) << "no month yet";
    escolher(w->dblkpMes, QStringLiteral("Março"));
    // One branch for each company of group 1; company 3 has an operation in the same month but
    // belongs to group 2.
    ASSERT_EQ(w->TreeOperacoes->topLevelItemCount(), 2);
    // The tax number and the name are joined without a separator, and the company's name has lost
    // its cedilla. The customer names below keep their accents.
    EXPECT_EQ(w->TreeOperacoes->topLevelItem(0)->text(0), "12345678000195Acos Matriz Ltda");
    ASSERT_EQ(w->TreeOperacoes->topLevelItem(0)->childCount(), 3);
    // Amounts in the tree follow the Brazilian form, and zero is written out as R$ 0,00, unlike
    // the bare 0 that goes into the file.
    EXPECT_EQ(w->TreeOperacoes->topLevelItem(0)->child(0)->text(0),
              "Aço & Cia <Sul> - 11444777000161 - Total NFs: R$ 1.234,50 -  VL. Parc. Dedutível: R$ 0,00");
    EXPECT_EQ(w->TreeOperacoes->topLevelItem(1)->childCount(), 1);

    // The choice moves from the default Não, and must reach the file as true in the retificadora
    // element.
    chooseInCombo(w->cbRetificadora, QStringLiteral("Sim"));
    w->edtNome_Arquivo->setText(arquivo);
    messages.expect(Information, "Arquivo Criado com Sucesso!");
    click(w->btnGerar_XML);
    messages.verify();

    // Read as bytes and undecoded, because the checks that follow are about the encoding itself.
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    // The declaration must agree with the bytes after it: a reader would misread the accented
    // letters if it named another encoding. The line ends in CR LF.
    EXPECT_TRUE(bytes.startsWith("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n"));
    // E7 is the cedilla in Latin-1. The hexadecimal escape ends before the o, which is not a
    // hexadecimal digit, so the literal reads as intended.
    EXPECT_TRUE(bytes.contains("A\xE7o &amp; Cia &lt;Sul&gt;")) << "Latin-1 and escaped";
    EXPECT_TRUE(bytes.contains("Montadora Ltda &#8364;")) << "beyond Latin-1 as a character reference";
    // In UTF-8 the letters ç, é and ã all begin with the byte C3. The check holds only while no
    // name in the fixture has a capital Ã, whose Latin-1 code is that same byte.
    EXPECT_FALSE(bytes.contains("\xC3")) << "no UTF-8 sequence";
    // Latin-1 maps each byte to one character, so decoding cannot fail or shift positions.
    const QString texto = vx::decode(bytes, vx::Charset::Latin1);
    EXPECT_TRUE(texto.contains(QStringLiteral("xmlns:tns=\"") + QString::fromLatin1(kNamespace_Inovar_Auto_Padrao) + QLatin1Char('"')));
    EXPECT_TRUE(texto.contains(QStringLiteral("<tns:retificadora>true</tns:retificadora>")));
    // Opening tags are counted: two companies, then three operations of the head office and one of
    // the branch.
    EXPECT_EQ(texto.count(QStringLiteral("<tns:declarante>")), 2);
    EXPECT_EQ(texto.count(QStringLiteral("<tns:operacao>")), 4) << "company 3 is of another group";
    // Splits the text at the branch's number. What comes before belongs to the head office, which
    // works because it is written first. An index of -1 would make both halves meaningless, hence
    // the ASSERT.
    const qsizetype filial = texto.indexOf(QStringLiteral("<tns:cnpj>12345678001195</tns:cnpj>"));
    ASSERT_GT(filial, 0);
    EXPECT_EQ(texto.mid(0, filial).count(QStringLiteral("<tns:operacao>")), 3) << "each company holds only its own operations";
    EXPECT_TRUE(texto.mid(filial).contains(QStringLiteral("<tns:matriz>false</tns:matriz>")));
    EXPECT_TRUE(texto.mid(0, filial).contains(QStringLiteral("<tns:matriz>true</tns:matriz>")));
    // Covers the amount format inside the file (padded 20.10, bare 0) and shows that a person's
    // eleven-digit CPF goes into the same cnpj element as a company's number.
    for (const char *esperado : {"<tns:mes_ref>3</tns:mes_ref>", "<tns:ano_ref>2016</tns:ano_ref>", "<tns:vl_total_notas>1234.50</tns:vl_total_notas>",
                                 "<tns:vl_parc_dedutivel>0</tns:vl_parc_dedutivel>", "<tns:vl_parc_dedutivel>20.10</tns:vl_parc_dedutivel>",
                                 "<tns:cnpj>39053344705</tns:cnpj>"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(esperado))) << esperado;
    // An empty text means accepted. Any error text from the checker becomes part of the failure
    // message.
    EXPECT_EQ(validar(arquivo), QString());
}

// Fills in one field after each refusal, so every message shows which check comes next once the
// earlier ones pass.
TEST_F(InovarAuto, TheXmlChecks_InOrder_NoFileWritten)
{
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("inovar.xml"));
    auto w = abrir<TfrmCT_Inovar_Auto_Gera_XML>();
    messages.expect(Information, "Favor Informar o Ano!");
    click(w->btnGerar_XML);
    messages.verify();
    escolher(w->RxDBLkpCAno, QStringLiteral("2016"));
    messages.expect(Information, "Favor Informar o Mês!");
    click(w->btnGerar_XML);
    messages.verify();
    escolher(w->dblkpMes, QStringLiteral("Abril"));
    // April has nothing to export either, yet the file name is asked for first: the data are
    // looked at last.
    messages.expect(Information, "Favor Informar o Nome do Arquivo à ser Gerado!");
    click(w->btnGerar_XML);
    messages.verify();
    w->edtNome_Arquivo->setText(arquivo);
    // The fixture has April's declaration but no operation for it, and the declaration alone is
    // not enough to create a file.
    messages.expect(Information, "Não há dados neste mês/ano para criar o XML!");
    click(w->btnGerar_XML);
    messages.verify();
    // The path was valid and filled in at the last attempt, so the absence of the file shows that
    // it is not created ahead of the data check.
    EXPECT_FALSE(QFile::exists(arquivo));
}
