// The GIA-SP file: the records of a declaration read back by the checker written from the
// published layout 0210 (tests/support/GiaChecker.h), the fields the declaration's data and
// regime give, the amounts' form, the stamp asked only for a file in its place, and the
// messages of the checks.

#include "client/shell/tests/RegistroTeste.h"
#include "client/tax/UfrmLF_GIA.h"
#include "client/tax/UfrmLF_GIA_Geracao_Arquivo.h"

#include "platform/widgets/DirectoryEdit.h"
#include "tests/support/Fixtures.h"
#include "tests/support/GiaChecker.h"

#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>

using namespace vx::test;

namespace {

// Company 1 (its registration stored without its leading zero) and the GIA of March 2016 under
// the estimate regime (RES): two CFOPs, the interstate one to MG, AM (with a Free-Zone invoice)
// and a state without a register row; occurrences 210 (one substitute of a listed
// registration, one of none), 218 with two registrations and 299 with its texts. April 2016:
// an RPA declaration without details.
const QString kArquivoGia = QStringLiteral(R"(
INSERT INTO PG_Empresa (ID_Empresa, Razao_Social_Empresa, CNPJ_Empresa, Inscricao_Estadual_Empresa, ID_Pais, Codigo_Estado) VALUES
  (1, 'Vandrelux', '12345678000195', '12345675010', 55, 35);
INSERT INTO PG_Pais (ID_Pais, Nome_Pais) VALUES (55, 'Brasil');
INSERT INTO PG_Estado (ID_Pais, Codigo_Estado, Sigla_Estado, Nome_Estado, Codigo_Estado_na_Uniao) VALUES
  (55, 35, 'SP', 'São Paulo', 35), (55, 31, 'MG', 'Minas Gerais', 31), (55, 13, 'AM', 'Amazonas', 13);
INSERT INTO PG_Municipio (ID_Pais, Codigo_Estado, ID_Municipio, Nome_Municipio, Codigo_Municipio_na_Uniao) VALUES (55, 13, 260, 'Manaus', 2704);
INSERT INTO LF_GIA (ID_Empresa, Ano, Mes, Regime_Tributario, Referencia, Referencia_Inicial, Tipo_da_GIA, Movimento, Transmitida,
  Saldo_Credor_Periodo_Anterior, Saldo_Credor_Periodo_Anterior_ST, ICMS_Fixado_para_o_Periodo) VALUES
  (1, 2016, 3, '02', '032016', '012016', '01', 1, 0, 1234.50, -10.00, 300.00),
  (1, 2016, 4, '01', '042016', '012016', '02', 0, 1, 0, 0, 300.00);
INSERT INTO LF_GIA_Detalhe_CFOP (ID_Empresa, Ano, Mes, CFOP, Valor_Contabil, Base_de_Calculo, Valor_do_Imposto, Valor_de_Isentos,
  Valor_de_Outros) VALUES (1, 2016, 3, '5.101', 1234.50, 1000.00, 180.00, NULL, -10.00), (1, 2016, 3, '6.101', 500.00, 500.00, 60.00, 0, 0);
INSERT INTO LF_GIA_Detalhe_Interestadual (ID_Empresa, Ano, Mes, CFOP, ID_Pais, Codigo_Estado, Valor_Contabil_Contribuinte,
  Beneficiada_Isencao_ICMS) VALUES (1, 2016, 3, '6.101', 55, 31, 300.00, 0), (1, 2016, 3, '6.101', 55, 13, 150.00, 1),
  (1, 2016, 3, '6.101', 55, 99, 50.00, 0);
INSERT INTO LF_GIA_Detalhe_Zona_Franca (ID_Empresa, Ano, Mes, CFOP, ID_Pais, Codigo_Estado, CNPJ_Destinatario, Numero_Nota_Fiscal,
  Data_Emissao_Nota_Fiscal, Valor_Nota_Fiscal, ID_Municipio) VALUES (1, 2016, 3, '6.101', 55, 13, '98765432000198', 502, '2016-03-10', 150.00, 260);
INSERT INTO LF_GIA_Ocorrencia (ID_Empresa, Ano, Mes, Codigo_SubItem, Apuracao_ICMS_Propria_ou_ST, Valor_SubItem, Fundamentacao_Legal,
  Descricao_Ocorrencia) VALUES (1, 2016, 3, 299, 0, 120.00, 'Art. 63 do RICMS', 'Estorno de crédito'),
  (1, 2016, 3, 218, 0, 450.00, 'Não vai', 'Não vai'), (1, 2016, 3, 210, 0, 340.00, NULL, NULL);
INSERT INTO LF_GIA_Ocorrencia_IE (ID_Empresa, Ano, Mes, Codigo_SubItem, Apuracao_ICMS_Propria_ou_ST, Inscricao_Estadual, Valor_IE) VALUES
  (1, 2016, 3, 218, 0, '148207307201', 300.00), (1, 2016, 3, 218, 0, '512345670004', 150.00), (1, 2016, 3, 210, 0, '223456786103', 340.00);
INSERT INTO LF_GIA_Ocorrencia_IE_Substituto (ID_Empresa, Ano, Mes, Codigo_SubItem, Apuracao_ICMS_Propria_ou_ST,
  Inscricao_Estadual_Substituto, Numero_Nota_Fiscal, Valor_IE_Substituto) VALUES
  (1, 2016, 3, 210, 0, '223456786103', 4951, 340.00), (1, 2016, 3, 210, 0, '148207307201', 4952, 80.00);
)");

// The form a fifteen-digit amount field takes for zero, null and negative values alike, so one
// constant serves the expectations on balances, CFOP amounts and the fixed ICMS.
const QString kZeros15 = QString(15, QLatin1Char('0'));

// Each test gets a session seeded with kArquivoGia, its own temporary directory and a stopped
// clock. A test queues the messages it expects, calls gerar to run the dialog, then reads the
// result back through ler and registros, or looks at the commands and rows the session's server
// holds.
class ArquivoGIA : public RegistroTeste {
protected:
    ArquivoGIA() : RegistroTeste(kArquivoGia) { session.server.grant({QStringLiteral("LF_GIA")}); }

    // The dialog as the register opens it for the month, the file named, "Gerar GIA" clicked.
    std::unique_ptr<TfrmLF_GIA_Geracao_Arquivo> gerar(int mes, const QString &arquivo)
    {
        // The caller owns the dialog, so it can look at result() or isVisible() after the click. A
        // caller that drops the return value destroys the dialog at once, and the file must be
        // complete by then.
        auto w = std::make_unique<TfrmLF_GIA_Geracao_Arquivo>(&session.main());
        // Month and year go in as properties before the window is shown. A dialog shown without
        // them starts with both edits empty, which the test of the missing inputs relies on.
        w->setProperty("Mes", mes);
        w->setProperty("Ano", 2016);
        showWindow(w.get());
        if (!arquivo.isEmpty())
            typeText(w->FneArquivo_GIA->lineEdit(), arquivo);
        // The generation and its messages run inside this click, so a test has to queue its
        // expected messages before it calls gerar.
        click(w.get(), "btnGerar_GIA");
        return w;
    }

    GiaVerificacao ler(const QString &arquivo)
    {
        QFile f(arquivo);
        // ASSERT_TRUE can't be used in a function that returns a value. A failed open is recorded
        // here and the checker then receives empty content.
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << arquivo.toStdString();
        return verificarGia(f.readAll());
    }

    // Keeps the file's order, so index 0 is the first record of that type as written. The tests
    // use this to check the sorting as well as the contents.
    QStringList registros(const GiaVerificacao &v, const QString &tipo)
    {
        QStringList r;
        for (const QString &l : v.linhas)
            if (l.startsWith(tipo))
                r << l;
        return r;
    }

    QTemporaryDir dir;
    // The moment the header record must carry: 20160405 and 101530 appear in it right after its
    // first four characters.
    FixedClock clock{QDateTime(QDate(2016, 4, 5), QTime(10, 15, 30))};
};

} // namespace

// The amount is turned into cents and zero-filled: 1234.5 gives 123450 behind nine zeros, and half
// a cent (0.005) rounds up to 1. The largest value that fits has thirteen digits before the
// decimal point; 10000000000000 has fourteen and would need sixteen places with its cents.
TEST(ValorGIA, FifteenDigitsWithTheCents_ZerosForNothingOrLess)
{
    const struct {
        const char *valor, *texto;
    } casos[] = {{"1234.5", "000000000123450"}, {"0", "000000000000000"}, {"-10", "000000000000000"},
                 {"0.005", "000000000000001"}, {"9999999999999.99", "999999999999999"}, {"12", "000000000001200"}};
    for (const auto &c : casos)
        EXPECT_EQ(TfrmLF_GIA_Geracao_Arquivo::Formatar_Valor_GIA(vx::Decimal::fromString(QString::fromLatin1(c.valor))),
                  QString::fromLatin1(c.texto))
            << c.valor;
    // A value that does not fit its fifteen digits stops the file instead of shifting the line.
    EXPECT_THROW(TfrmLF_GIA_Geracao_Arquivo::Formatar_Valor_GIA(vx::Decimal::fromString(QStringLiteral("10000000000000"))),
                 std::exception);
}

// Follows the March declaration through the whole file: first the checker's verdict, then the
// sequence of record types, then single fields compared with the fixture's rows, and last the
// stamp on the server. campo counts positions from 1, so a field at 3 comes right after the
// two-digit record type.
TEST_F(ArquivoGIA, TheFile_PassesTheLayoutsChecks_WithTheDeclarationsRecords)
{
    const QString arquivo = dir.filePath(QStringLiteral("GIA032016.PRF"));
    messages.expect(Information, QStringLiteral("Arquivo ") + arquivo + QStringLiteral(" gerado"));
    auto w = gerar(3, arquivo);
    messages.verify();
    EXPECT_EQ(w->result(), QDialog::Accepted);

    const GiaVerificacao v = ler(arquivo);
    EXPECT_TRUE(v.ok()) << v.texto().toStdString();
    // Stops the test here if the file is empty, because the first line is indexed below.
    ASSERT_FALSE(v.linhas.isEmpty());
    QStringList tipos;
    for (const QString &l : v.linhas)
        tipos << l.left(2);
    // Children follow their parent directly. CFOP 5.101 has none; 6.101 has its two states, the
    // first followed by its Free-Zone invoice (18). Then come the occurrences: 210 with one record
    // 26, 218 with two records 25, and 299 alone.
    EXPECT_EQ(tipos.join(QLatin1Char(' ')), "01 05 10 10 14 18 14 20 26 20 25 25 20");
    EXPECT_EQ(v.linhas[0], "010120160405101530000002100001");

    const QString r05 = v.linhas[1];
    // The registration of 11 digits zero-filled to its 12: the later fields stay in place.
    EXPECT_EQ(GiaVerificacao::campo(r05, 3, 12), "012345675010");
    EXPECT_EQ(GiaVerificacao::campo(r05, 36, 2), "02");
    // The fixture stores the reference as month and year, 032016; this field wants the year first.
    // The initial reference below is turned the same way, from 012016 to 201601.
    EXPECT_EQ(GiaVerificacao::campo(r05, 38, 6), "201603");
    EXPECT_EQ(GiaVerificacao::campo(r05, 44, 6), "201601") << "the estimate regime's initial reference";
    EXPECT_EQ(GiaVerificacao::campo(r05, 54, 15), "000000000123450");
    EXPECT_EQ(GiaVerificacao::campo(r05, 69, 15), kZeros15) << "a negative balance is written as zeros";
    EXPECT_EQ(GiaVerificacao::campo(r05, 99, 15), "000000000030000") << "the estimate regime's fixed ICMS";

    const QStringList r10 = registros(v, QStringLiteral("10"));
    ASSERT_EQ(r10.size(), 2);
    // The CFOP loses its dot and is filled with zeros on the right to six digits: 5.101 becomes
    // 510100.
    EXPECT_EQ(GiaVerificacao::campo(r10[0], 3, 6), "510100");
    EXPECT_EQ(GiaVerificacao::campo(r10[0], 9, 15), "000000000123450");
    // Valor_de_Isentos is the one column the fixture leaves NULL in this row. It must come out as
    // zeros and not as blanks or a shorter line.
    EXPECT_EQ(GiaVerificacao::campo(r10[0], 54, 15), kZeros15) << "a null amount";
    EXPECT_EQ(GiaVerificacao::campo(r10[0], 144, 4), "0000") << "a CFOP without states";
    // The state without a register row is neither written nor counted.
    EXPECT_EQ(GiaVerificacao::campo(r10[1], 144, 4), "0002");
    const QStringList r14 = registros(v, QStringLiteral("14"));
    // State 13 comes before 31 although the fixture inserts 31 first, so the order can't be the
    // order of insertion.
    EXPECT_EQ(GiaVerificacao::campo(r14[0], 3, 2), "13");
    // The row's Beneficiada_Isencao_ICMS of 1, followed by the four-digit count of its invoices:
    // one record 18.
    EXPECT_EQ(GiaVerificacao::campo(r14[0], 140, 5), "10001");
    EXPECT_EQ(GiaVerificacao::campo(r14[1], 3, 2), "31");
    // After the type: invoice 502 in nine digits, the date 20160310, 150.00 as fifteen digits of
    // cents, the recipient's CNPJ, and the municipality code 2704 filled to five digits.
    EXPECT_EQ(registros(v, QStringLiteral("18")), QStringList({"18000000502201603100000000000150009876543200019802704"}));

    const QStringList r20 = registros(v, QStringLiteral("20"));
    // The occurrences come out as 210, 218, 299, the reverse of their insertion in the fixture.
    // The indexes below depend on that order.
    ASSERT_EQ(r20.size(), 3);
    // 210 own: only the substitute whose registration the occurrence lists.
    EXPECT_EQ(GiaVerificacao::campo(r20[0], 424, 12), "000000010000");
    // Invoice 4951 for 340.00 is written. Invoice 4952 is left out because its registration is
    // listed under occurrence 218 but not under 210.
    EXPECT_EQ(registros(v, QStringLiteral("26")), QStringList({"26223456786103000004951012016012016000000000034000"}));
    // 218: blanks for its texts, one record 25 per registration.
    EXPECT_EQ(GiaVerificacao::campo(r20[1], 24, 400), QString(400, QLatin1Char(' ')));
    EXPECT_EQ(GiaVerificacao::campo(r20[1], 424, 12), "000200000000");
    // 299: its texts padded to 100 and 300.
    EXPECT_EQ(GiaVerificacao::campo(r20[2], 24, 100), QStringLiteral("Art. 63 do RICMS").leftJustified(100));
    EXPECT_EQ(GiaVerificacao::campo(r20[2], 124, 300), QStringLiteral("Estorno de crédito").leftJustified(300));

    // The stamp of the declaration it was written from.
    EXPECT_EQ(session.server.commandTexts(QStringLiteral("atualizar_data_e_hora_geracao_arquivo")),
              QStringList({"<atualizar_data_e_hora_geracao_arquivo><id_empresa>1</id_empresa><ano>2016</ano><mes>3</mes>"
                           "</atualizar_data_e_hora_geracao_arquivo>"}));
    // The command text above proves only that the request was sent; this shows that it changed the
    // row.
    EXPECT_NE(servidor("SELECT Data_e_Hora_Geracao_Arquivo FROM LF_GIA WHERE Mes = 3"), "");
}

// The April row does hold an initial reference and a fixed ICMS of 300.00, so the zeros expected
// for regime 01 come from the regime and not from empty data.
TEST_F(ArquivoGIA, TheRegimes_RpaWritesZeros_SimplesStWritesNoStates)
{
    const QString rpa = dir.filePath(QStringLiteral("GIA042016.PRF"));
    messages.expect(Information, QStringLiteral("Arquivo ") + rpa + QStringLiteral(" gerado"));
    gerar(4, rpa);
    GiaVerificacao v = ler(rpa);
    EXPECT_TRUE(v.ok()) << v.texto().toStdString();
    // value(1) gives an empty string when the file has fewer than two lines, so a short file fails
    // the comparison instead of indexing past the end.
    EXPECT_EQ(GiaVerificacao::campo(v.linhas.value(1), 44, 6), "000000");
    EXPECT_EQ(GiaVerificacao::campo(v.linhas.value(1), 99, 15), kZeros15);
    EXPECT_EQ(v.linhas.size(), 2);

    // Only the regime changes; the interstate and Free-Zone rows of March stay in the database.
    // The absence of records 14 and 18 is therefore the regime's doing.
    session.server.exec(QStringLiteral("UPDATE LF_GIA SET Regime_Tributario = '04' WHERE Mes = 3;"));
    const QString simples = dir.filePath(QStringLiteral("GIA032016.PRF"));
    messages.expect(Information, QStringLiteral("Arquivo ") + simples + QStringLiteral(" gerado"));
    gerar(3, simples);
    v = ler(simples);
    EXPECT_TRUE(v.ok()) << v.texto().toStdString();
    EXPECT_EQ(v.contar(QStringLiteral("14")) + v.contar(QStringLiteral("18")), 0);
    // The count in each record 10 has to drop to zero together with the records it counts, or the
    // file would contradict itself.
    for (const QString &r : registros(v, QStringLiteral("10")))
        EXPECT_EQ(GiaVerificacao::campo(r, 144, 4), "0000");
}

// The inputs are asked for one at a time, in the order month, year, file name: each click shows
// just the message for the first one still missing.
TEST_F(ArquivoGIA, MissingInputsAndAMonthWithoutDeclaration_WriteNothing)
{
    {
        // Opened directly and without the Mes and Ano properties, so that both edits are empty and
        // can be filled step by step.
        TfrmLF_GIA_Geracao_Arquivo w(&session.main());
        showWindow(&w);
        messages.expect(Information, "Obrigatório informar o Mês para Geração da GIA");
        click(&w, "btnGerar_GIA");
        w.edtMes->setText(QStringLiteral("3"));
        messages.expect(Information, "Obrigatório informar o Ano para a Geração da GIA");
        click(&w, "btnGerar_GIA");
        w.edtAno->setText(QStringLiteral("2016"));
        messages.expect(Information, "Obrigatório informar o nome do Arquivo à ser Gerado");
        click(&w, "btnGerar_GIA");
        messages.verify();
    }
    const QString arquivo = dir.filePath(QStringLiteral("GIA052016.PRF"));
    messages.expect(Information, "Não existem informações a serem processadas com os parâmetros informados, verifique!");
    // The fixture has declarations for months 3 and 4 only. May passes the input checks and stops
    // at the search for its data, before a file is created.
    auto w = gerar(5, arquivo);
    messages.verify();
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(QFile::exists(arquivo)) << "no file for a month without declaration";
    EXPECT_TRUE(session.server.commandTexts(QStringLiteral("atualizar_data_e_hora_geracao_arquivo")).isEmpty());
}

TEST_F(ArquivoGIA, AFileThatCannotBeWritten_IsNotStamped_ARefusedStampIsShownAfterTheFile)
{
    // The folder is not created, so opening the file fails. The end of the expected message is the
    // operating system's own error text and depends on the platform.
    const QString semPasta = dir.filePath(QStringLiteral("nao-existe/GIA.PRF"));
    {
        messages.expect(Warning, QStringLiteral("Não foi possível criar o arquivo ") + semPasta + QStringLiteral(": No such file or directory"));
        auto w = gerar(3, semPasta);
        messages.verify();
        EXPECT_TRUE(w->isVisible());
    }
    EXPECT_TRUE(session.server.commandTexts(QStringLiteral("atualizar_data_e_hora_geracao_arquivo")).isEmpty());

    // Replaces the server's handling of the stamp with a refusal. The file is already in place
    // when the refusal arrives, so its success message comes first and the file is kept.
    session.server.reply(QStringLiteral("SLF"), QStringLiteral("atualizar_data_e_hora_geracao_arquivo"),
                         QStringLiteral("<atualizar_data_e_hora_geracao_arquivo><mensagem_rejeicao>GIA não encontrada.</mensagem_rejeicao>"
                                        "</atualizar_data_e_hora_geracao_arquivo>"));
    const QString arquivo = dir.filePath(QStringLiteral("GIA.PRF"));
    messages.expect(Information, QStringLiteral("Arquivo ") + arquivo + QStringLiteral(" gerado")).expect(Information, "GIA não encontrada.");
    gerar(3, arquivo);
    messages.verify();
    EXPECT_TRUE(QFile::exists(arquivo));
}

TEST_F(ArquivoGIA, TheRegisterOpensTheDialogForItsMonth_AskingFirstWhenAFileWasMade)
{
    // The stamp is set before the register is opened, so that the register loads a month that
    // already has a file and has to ask.
    session.server.exec(QStringLiteral("UPDATE LF_GIA SET Data_e_Hora_Geracao_Arquivo = '2016-04-01 08:00:00' WHERE Mes = 3;"));
    TfrmLF_GIA w(&session.main());
    showWindow(&w);
    messages.expect(Confirmation,
                    "Arquivo da GIA já gerado para este Ano/Mês. Caso continue a operação as informações poderão ser sobrescritas. "
                    "Confirma o processamento?",
                    Answer::No);
    // With the answer No the dialog must not open; no modal window is expected at this point.
    click(&w, "btnGerar_Arquivo_GIA");
    messages.verify();

    const QString arquivo = dir.filePath(QStringLiteral("GIA.PRF"));
    messages.expect(Confirmation,
                    "Arquivo da GIA já gerado para este Ano/Mês. Caso continue a operação as informações poderão ser sobrescritas. "
                    "Confirma o processamento?",
                    Answer::Yes)
        .expect(Information, QStringLiteral("Arquivo ") + arquivo + QStringLiteral(" gerado"));
    Modals modals;
    // The handler is registered before the click, because the dialog runs modally inside that
    // click and the handler must act while it is open. Month and year come from the register's row
    // and are locked.
    modals.expect<TfrmLF_GIA_Geracao_Arquivo>("TfrmLF_GIA_Geracao_Arquivo", [&](TfrmLF_GIA_Geracao_Arquivo &d) {
        EXPECT_EQ(d.edtMes->text(), "3");
        EXPECT_EQ(d.edtAno->text(), "2016");
        EXPECT_FALSE(d.edtMes->isEnabled());
        EXPECT_FALSE(d.edtAno->isEnabled());
        typeText(d.FneArquivo_GIA->lineEdit(), arquivo);
        click(&d, "btnGerar_GIA");
    });
    click(&w, "btnGerar_Arquivo_GIA");
    messages.verify();
    // The register shows the new stamp.
    EXPECT_GT(w.cdsLF_GIA.fieldByName("Data_e_Hora_Geracao_Arquivo")->asDateTime(), QDateTime(QDate(2016, 4, 5), QTime(0, 0)));
}
