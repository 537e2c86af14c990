// Duplicate printing: the number and instalment padded on leaving them, the refusals before
// anything is read, the raw stream of the dot-matrix forms read back by an interpreter of the
// printer's positioning (two duplicates one form apart, the billing lines, the accents, no form
// feed), its missing settings file, and the A4 report's value, mark and issue date.

#include "client/finance/UfrmFI_Impressao_de_Duplicatas.h"
#include "client/shell/tests/RegistroTeste.h"

#include "platform/files/IniFile.h"
#include "platform/report/ReportPreview.h"
#include "platform/widgets/DataControls.h"
#include "tests/support/Papel_Impressora.h"

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>

using namespace vx::test;

namespace {

// Company 1 (head office 1 and branch 2 of group 1). Duplicate 00000015 of Forjaria Ação (500,
// its own billing party, with a collection address) in two instalments: 01 open with 800,00 of
// 1000,00 left, 02 liquidated. 00000016/01 of Metalúrgica Beta (501) is billed to Banco Gama
// (502). A payable of the same number (species 5) is not a duplicate.
const char *const kDuplicatas = R"(
INSERT INTO PG_Empresa_Grupo (ID_Empresa_Grupo, Descricao_Empresa_Grupo) VALUES (1, 'Grupo');
INSERT INTO PG_Estado (ID_Pais, Codigo_Estado, Sigla_Estado, Nome_Estado) VALUES (55, 35, 'SP', 'São Paulo'), (55, 31, 'MG', 'Minas Gerais');
INSERT INTO PG_Municipio (ID_Pais, Codigo_Estado, ID_Municipio, Nome_Municipio) VALUES (55, 35, 3548708, 'São Bernardo do Campo'),
  (55, 31, 3106200, 'Belo Horizonte');
INSERT INTO PG_Empresa (ID_Empresa, ID_Empresa_Grupo, CNPJ_Empresa, Inscricao_Estadual_Empresa, Razao_Social_Empresa, Nome_Fantasia_Empresa,
  Empresa_Disponivel, Endereco_Empresa, Numero_Empresa, CEP_Empresa, ID_Pais, Codigo_Estado, ID_Municipio) VALUES
  (2, 1, '12345678000276', '222', 'Vandrelux Filial', 'Filial', 'S', 'Rua B', 2, '09710000', 55, 35, 3548708),
  (1, 1, '12345678000195', '111', 'Vandrelux Aços', 'Matriz', 'S', 'Rua das Indústrias', 100, '09710000', 55, 35, 3548708);
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Razao_Social, Nome_Fantasia, CNPJ_CPF, Inscricao_Estadual, Endereco, Numero, Bairro, CEP,
  ID_Pais, Codigo_Estado, ID_Municipio) VALUES
  (500, 1, 'FORJARIA AÇÃO LTDA', 'Forjaria', '11222333000181', '123456789', 'Rua das Flores', 45, 'Centro', '09710000', 55, 35, 3548708),
  (501, 1, 'METALURGICA BETA', 'Beta', '22333444000190', 'ISENTO', 'Av Brasil', 9, 'Jardim', '30110000', 55, 31, 3106200),
  (502, 1, 'BANCO GAMA SA', 'Gama', '33444555000100', '', 'Praça Sete', 1, 'Savassi', '30120000', 55, 31, 3106200);
INSERT INTO PG_Terceiro_Cobranca (ID_Terceiro, Endereco_Cobranca, Numero_Cobranca, Bairro_Cobranca, CEP_Cobranca, ID_Municipio_Cobranca,
  Codigo_Estado_Cobranca, ID_Pais_Cobranca, DDD_Comercial_Cobranca, Telefone_Comercial_Cobranca, Nome_Contato_Cobranca, Telefone_Contato_Cobranca)
  VALUES (500, 'Rua do Caixa', 7, 'Vila Rica', '09720000', 3548708, 35, 55, '11', '40001000', 'Ana', '40001000');
INSERT INTO FI_Titulo (ID_Titulo, ID_Empresa, ID_Especie_Titulo, ID_Terceiro, ID_Terceiro_Cobranca, FI_Numero_Titulo, FI_Parcela_Titulo,
  Data_Emissao, Data_Vencimento, ID_Status_Titulo, Titulo_Valor, Titulo_Saldo, Observacao_Titulo, Numero_Bancario) VALUES
  (1, 1, 1, 500, 500, '00000015', '01', '2024-03-01', '2024-04-01', 1, 1000, 800, 'Pedido 9', 'NB1'),
  (2, 1, 1, 500, 500, '00000015', '02', '2024-03-01', '2024-05-01', 3, 1000, 0, '', ''),
  (3, 1, 3, 501, 502, '00000016', '01', '2024-03-02', '2024-04-02', 1, 250.5, 250.5, '', ''),
  (4, 1, 5, 500, 500, '00000015', '03', '2024-03-01', '2024-06-01', 1, 10, 10, '', '');
)";

// Both printers ask this question before anything is printed. The \r characters are part of the
// text and separate its lines, so a changed wording or break in the window has to be matched here.
const QString kPergunta = QStringLiteral("Tem Certeza que você deseja imprimir essa(s) duplicata(s)???\rA impressora está posicionada ???");
// Section and key of the client settings file that name the output of the raw print. The fixture
// points them at a plain file, so the printed bytes can be read back.
const QString kSecao = QStringLiteral("IMPRESSORA_DUPLICATA");
const QString kChave = QStringLiteral("IMPR_DE_REDE_IMPRESSAO_DUPLICATA");

// Opens the printing window over the rows above, with the printing right granted and the raw
// output redirected to a file in a temporary folder. A test fills the window through preencher,
// queues the messages it expects, clicks print, and then reads the result through fluxo for the
// dot-matrix form or relatorio for the A4 report.
class Duplicatas : public RegistroTeste {
protected:
    explicit Duplicatas(const QList<int> &comportamentos = {}) : RegistroTeste(QString::fromUtf8(kDuplicatas))
    {
        // The right and the behaviours are granted before the window is built, so it opens with
        // them already in force.
        session.server.grant({QStringLiteral("Impressao_de_Titulos")}, comportamentos);
        porta = pasta.filePath(QStringLiteral("duplicata.prn"));
        // The path lies in a fresh temporary folder where no file exists yet. That lets the
        // refusal tests take the absence of the file as proof that nothing was printed.
        vx::IniFile::write(vx::systemPath(QStringLiteral("Vandrelux_Cliente.ini")), kSecao, kChave, porta);
        w = std::make_unique<TfrmFI_Impressao_de_Duplicatas>(&session.main());
        showWindow(w.get());
    }

    // Fills the window as a user would. The exit handlers are called directly because replacing
    // the text does not leave the field, and they do the padding: "16" and "1" become 00000016 and
    // 01. An empty instalment ticks the box for all instalments, so the two ways of choosing stay
    // consistent. For the issue date, 0 prints the document's own date and 1 today's date on the
    // A4 report.
    void preencher(const QString &numero, const QString &parcela, int data = 0, bool matricial = true)
    {
        replaceText(w->edtDuplicata, numero);
        w->edtDuplicataExit();
        replaceText(w->edtParcela, parcela);
        w->edtParcelaExit();
        w->cbTodas_as_Parcelas->setChecked(parcela.isEmpty());
        (matricial ? w->rbImpressora_Matricial : w->rbImpressora_Laser)->setChecked(true);
        w->rgData_Emissao_Duplicata->choose(data);
    }

    // Returns the raw bytes sent to the printer path. The open is checked with EXPECT because
    // ASSERT cannot be used in a function that returns a value; if the file is missing the test
    // fails here and goes on with an empty array.
    QByteArray fluxo() const
    {
        QFile f(porta);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << porta.toStdString();
        return f.readAll();
    }

    // Prints to the preview and returns a copy of its pages. Any message that the click will raise
    // must be queued before calling this, since the click happens inside.
    vx::report::PageModel relatorio()
    {
        vx::report::PageModel paginas;
        // The handler has to be registered before the click, because the preview is modal and the
        // click does not return until it closes. It copies the pages while the preview still
        // exists and then rejects it, which lets the click finish.
        modals.expect<vx::report::ReportPreview>("ReportPreview", [&](vx::report::ReportPreview &p) {
            paginas = p.model();
            reject(p);
        });
        click(w->btnImprimir);
        // Fails the test if no preview was opened, in which case the returned model would simply
        // be empty.
        modals.verify();
        return paginas;
    }

    // Members are destroyed in reverse order, so the window goes first and the temporary folder,
    // with the printed file in it, goes last.
    QTemporaryDir pasta;
    QString porta;
    Modals modals;
    std::unique_ptr<TfrmFI_Impressao_de_Duplicatas> w;
};

// The same window and rows for a user who also holds behaviour 116, which adds a question when a
// liquidated duplicate is printed.
class Duplicatas_116 : public Duplicatas {
protected:
    Duplicatas_116() : Duplicatas({116}) {}
};

} // namespace

// Walks through the refusals in the order in which the window checks them: number, instalment,
// kind of issue date, existence of the duplicate, and finally the confirmation. Each step mends
// the previous fault, so the next message can come from the next check alone.
TEST_F(Duplicatas, NumberAndInstalmentPaddedOnExit_RefusalsReadNothing)
{
    replaceText(w->edtDuplicata, QStringLiteral("15"));
    w->edtDuplicataExit();
    EXPECT_EQ(w->edtDuplicata->text(), QStringLiteral("00000015"));
    replaceText(w->edtParcela, QStringLiteral("3"));
    w->edtParcelaExit();
    EXPECT_EQ(w->edtParcela->text(), QStringLiteral("03"));

    replaceText(w->edtDuplicata, QString());
    messages.expect(Information, QStringLiteral("Necessário informar o número da duplicata"));
    click(w->btnImprimir);
    messages.verify();
    // The number is typed already padded, so its exit handler is not needed here.
    replaceText(w->edtDuplicata, QStringLiteral("00000015"));
    replaceText(w->edtParcela, QString());
    messages.expect(Information, QStringLiteral("Necessário informar o numero da parcela ou selecionar todas as parcelas"));
    click(w->btnImprimir);
    messages.verify();
    // Ticking all instalments satisfies the second check although the instalment field is still
    // empty. No kind of issue date has been chosen yet, so that is the check that refuses.
    w->cbTodas_as_Parcelas->setChecked(true);
    w->rbImpressora_Matricial->setChecked(true);
    messages.expect(Information, QStringLiteral("Obrigatório selecionar o Tipo de Data de Emissão da Duplicata"));
    click(w->btnImprimir);
    messages.verify();
    // 99 is padded to 00000099, which no row carries, while all the other choices are now valid.
    preencher(QStringLiteral("99"), QString());
    messages.expect(Information, QStringLiteral("Duplicata não encontrada, Verifique o Número Digitado ou o Status do Título"));
    click(w->btnImprimir);
    messages.verify();
    // Everything is valid this time, so the window reaches the question. Answering No must leave
    // it open and the printer path untouched.
    preencher(QStringLiteral("15"), QString());
    messages.expect(Confirmation, kPergunta, vx::Answer::No);
    click(w->btnImprimir);
    messages.verify();
    EXPECT_TRUE(w->isVisible()) << "No leaves the window open";
    EXPECT_FALSE(QFile::exists(porta));
}

// Prints both instalments of 00000015 in one stream and checks it twice: the first bytes
// literally, then the position of each field on the paper.
TEST_F(Duplicatas, RawPrint_TwoDuplicatesOneFormApart_NoFormFeed)
{
    // An empty instalment selects all of them, so 01 and 02 are printed; 03 has the same number
    // but is a payable and must not add a third form.
    preencher(QStringLiteral("15"), QString(), 1);
    messages.expect(Confirmation, kPergunta, vx::Answer::Yes);
    click(w->btnImprimir);
    messages.verify();
    EXPECT_FALSE(w->isVisible()) << "the window closes after printing";
    const QByteArray f = fluxo();
    // Hand-written from the form: page length, the set-up on the next line, then line 7 of the
    // first duplicate six lines down at column 55.
    const QByteArray inicio = QByteArray("\r\x1b" "CH\r \r\n\x1b!\x01", 11) + "\r" + QByteArray(" \r\n").repeated(7)
                              + QByteArray(55, ' ') + "01/03/2024\r \r\n \r\n \r\n \r\n1.000,00";
    EXPECT_TRUE(f.startsWith(inicio)) << f.left(200).toStdString();
    // The page set above holds two forms, so a form feed would skip past the second one. The paper
    // must move by line feeds alone.
    EXPECT_FALSE(f.contains('\f'));
    // An accented letter is sent as the plain letter, a backspace and the mark: C with a comma for
    // Ç, A with a tilde for Ã.
    EXPECT_TRUE(f.contains("FORJARIA AC\b,A\b~O LTDA")) << "accents by overstrike";

    // From here on the checks use line and column on the paper, so they do not depend on how the
    // stream gets there.
    const Papel_Impressora papel(f);
    EXPECT_EQ(papel.controles.at(0).front(), QByteArray("\x1b" "CH"));
    EXPECT_EQ(papel.controles.at(1).front(), QByteArray("\x1b!\x01", 3));
    // Instalment 01: the document's date whatever the choice, value, number, balance, instalment
    // without its zero, due date.
    EXPECT_EQ(papel.em(7, 55, 10), QStringLiteral("01/03/2024"));
    EXPECT_EQ(papel.texto(11, 0), QStringLiteral("1.000,00"));
    EXPECT_EQ(papel.texto(11, 11), QStringLiteral("00000015"));
    EXPECT_EQ(papel.texto(11, 32), QStringLiteral("800,00"));
    EXPECT_EQ(papel.texto(11, 51), QStringLiteral("1"));
    EXPECT_EQ(papel.texto(11, 56), QStringLiteral("01/04/2024"));
    EXPECT_EQ(papel.texto(15, 40), QStringLiteral("Pedido 9"));
    // The text read back shows the plain letters, without the marks struck over them.
    EXPECT_EQ(papel.texto(17, 17), QStringLiteral("FORJARIA ACAO LTDA"));
    // A cell holds every character struck on it. The name starts at column 17, so its tenth
    // following character, the C of ACAO, is at column 27 and carries the comma too.
    EXPECT_EQ(papel.celula(17, 27), QStringLiteral("C,"));
    EXPECT_EQ(papel.texto(18, 17), QStringLiteral("Rua das Flores ,45"));
    EXPECT_EQ(papel.texto(18, 57), QStringLiteral("Centro"));
    EXPECT_EQ(papel.texto(19, 17), QStringLiteral("Sao Bernardo do Campo"));
    EXPECT_EQ(papel.texto(19, 62), QStringLiteral("SP"));
    EXPECT_EQ(papel.texto(19, 67), QStringLiteral("09710000"));
    // Its own billing party: the collection address's CEP, district and state on line 20 only.
    EXPECT_EQ(papel.texto(20, 17), QStringLiteral("09720000 / Vila Rica SP"));
    EXPECT_TRUE(papel.linhaVazia(21));
    EXPECT_TRUE(papel.linhaVazia(22));
    // The two characters are the first digit printed twice on the same cell, not the first two
    // digits of the number.
    EXPECT_EQ(papel.celula(23, 17), QStringLiteral("11")) << "the CNPJ overstruck";
    EXPECT_EQ(papel.em(23, 17, 18), QStringLiteral("11.222.333/0001-81"));
    EXPECT_EQ(papel.texto(23, 65), QStringLiteral("123456789"));
    // The words of the balance from column 15 (they begin with a blank), filled to 60 with "*".
    EXPECT_EQ(papel.em(25, 15, 61), QStringLiteral(" OITOCENTOS REAIS") + QString(43, QLatin1Char('*')) + QLatin1Char(' '));
    // The amount has a second line of 60 columns, filled completely with asterisks when the words
    // fit on the first.
    EXPECT_EQ(papel.em(26, 15, 60), QString(60, QLatin1Char('*')));
    EXPECT_TRUE(papel.linhaVazia(27));

    // Instalment 02, liquidated, 36 lines further: its full value, not its zero balance.
    EXPECT_EQ(papel.em(7 + 36, 55, 10), QStringLiteral("01/03/2024"));
    EXPECT_EQ(papel.texto(11 + 36, 32), QStringLiteral("1.000,00"));
    EXPECT_EQ(papel.texto(11 + 36, 51), QStringLiteral("2"));
    EXPECT_EQ(papel.texto(11 + 36, 56), QStringLiteral("01/05/2024"));
    EXPECT_EQ(papel.em(25 + 36, 15, 14), QStringLiteral(" UM MIL REAIS*"));
    EXPECT_EQ(f.count('\n'), 1 + 43 + 36) << "driven down to line 43 of the second form";
}

TEST_F(Duplicatas, RawPrint_SeparateBillingParty_ItsNameAddressAndCity)
{
    preencher(QStringLiteral("16"), QStringLiteral("1"));
    messages.expect(Confirmation, kPergunta, vx::Answer::Yes);
    click(w->btnImprimir);
    messages.verify();
    const Papel_Impressora papel(fluxo());
    EXPECT_EQ(papel.texto(11, 32), QStringLiteral("250,50"));
    EXPECT_EQ(papel.texto(20, 17), QStringLiteral("BANCO GAMA SA"));
    EXPECT_EQ(papel.texto(21, 17), QStringLiteral("Praca Sete ,1"));
    EXPECT_EQ(papel.texto(21, 57), QStringLiteral("Savassi"));
    EXPECT_EQ(papel.texto(22, 17), QStringLiteral("Belo Horizonte"));
    EXPECT_EQ(papel.texto(22, 60), QStringLiteral("MG"));
    // The registration is the debtor's, not the billing party's, whose own registration is empty
    // in the rows above.
    EXPECT_EQ(papel.texto(23, 65), QStringLiteral("ISENTO"));
}

// The settings file is removed after the window was built, so the error must come from the
// printing itself.
TEST_F(Duplicatas, RawPrint_MissingSettingsFile_ShowsTheError)
{
    const QString ini = vx::systemPath(QStringLiteral("Vandrelux_Cliente.ini"));
    QFile::remove(ini);
    preencher(QStringLiteral("15"), QStringLiteral("1"));
    // Both messages arrive within the same click and in this order: the question is answered
    // first, and the missing file is noticed afterwards.
    messages.expect(Confirmation, kPergunta, vx::Answer::Yes)
        .expect(Error, QStringLiteral("Erro na Impressão da Duplicata!!!\rO arquivo \"%1\" não existe !!!").arg(ini));
    click(w->btnImprimir);
    messages.verify();
    EXPECT_FALSE(QFile::exists(porta));
}

// Prints both instalments on the A4 report for a user without behaviour 116. The single queued
// question also shows that nothing extra is asked about the liquidated one.
TEST_F(Duplicatas, Report_LiquidatedWithoutTheBehaviour_MarkedWithItsValue_TodaysDate)
{
    // Today's date is printed on this report, so the clock is fixed; it must stay in scope until
    // the print has run.
    FixedClock relogio{QDateTime(QDate(2024, 7, 9), QTime(9, 0))};
    preencher(QStringLiteral("15"), QString(), 1, false);
    messages.expect(Confirmation, kPergunta, vx::Answer::Yes);
    const vx::report::PageModel paginas = relatorio();
    messages.verify();
    ASSERT_GE(paginas.pageCount(), 1);
    QStringList valores, marcas, datas, extenso;
    // The fields are gathered over all the pages, so the checks hold however the duplicates are
    // spread over them.
    for (const auto &p : paginas.pages()) {
        valores << p.texts(QStringLiteral("qrlValor_Duplicata"));
        marcas << p.texts(QStringLiteral("qrlLiquidada"));
        datas << p.texts(QStringLiteral("qrlData_Emissao_Duplicata"));
        extenso << p.texts(QStringLiteral("qrlExtenso"));
    }
    // The open instalment shows its balance of 800,00 and the liquidated one its full value, since
    // its balance is zero.
    EXPECT_EQ(valores, (QStringList{QStringLiteral("800,00"), QStringLiteral("1.000,00")}));
    // The open duplicate contributes an empty mark rather than none, which keeps the lists aligned
    // by duplicate.
    EXPECT_EQ(marcas, (QStringList{QString(), QStringLiteral("DUPLICATA LIQUIDADA")}));
    EXPECT_EQ(datas, (QStringList{QStringLiteral("09/07/2024"), QStringLiteral("09/07/2024")}));
    // Guards the access to the second element below.
    ASSERT_EQ(extenso.size(), 2);
    EXPECT_TRUE(extenso[1].startsWith(QStringLiteral(" UM MIL REAIS*"))) << extenso[1].toStdString();
    const auto &p = paginas.page(0);
    EXPECT_EQ(p.text(QStringLiteral("qrlEmitente_Vertical")), QStringLiteral("Vandrelux Aços"));
    EXPECT_EQ(p.text(QStringLiteral("qrlSacado")), QStringLiteral("500 - FORJARIA AÇÃO LTDA"));
    // Street and district come from the collection address, as does the postal code on the next
    // line: 09720000, not the 09710000 of the debtor's main address.
    EXPECT_EQ(p.text(QStringLiteral("qrlPraca_Linha1")), QStringLiteral("Rua do Caixa ,7 - Vila Rica - "));
    EXPECT_EQ(p.text(QStringLiteral("qrlPraca_Linha2")), QStringLiteral("São Bernardo do Campo - SP - 09720000"));
    EXPECT_EQ(p.text(QStringLiteral("qrlInscricao_Empresa")), QStringLiteral("CNPJ: 12.345.678/0001-95 - Inscrição Estadual: 111"));
}

TEST_F(Duplicatas_116, Report_LiquidatedWithTheBehaviour_AskedYesHidesTheMark_HeadOfficeOption)
{
    preencher(QStringLiteral("15"), QStringLiteral("2"), 0, false);
    // With this option the company's registration line is worded differently and its CNPJ comes
    // without punctuation, unlike the line in the previous test.
    w->cbImprimir_Duplicatas_como_sendo_Matriz->setChecked(true);
    // The second question appears because the instalment is liquidated and the user holds
    // behaviour 116. Yes removes the mark, but the amount remains the full value, not the zero
    // balance.
    messages.expect(Confirmation, kPergunta, vx::Answer::Yes)
        .expect(Confirmation, QStringLiteral("Deseja imprimir a Duplicata Liquidada como se a mesma estivesse em Aberto?"), vx::Answer::Yes);
    const vx::report::PageModel paginas = relatorio();
    messages.verify();
    ASSERT_EQ(paginas.pageCount(), 1);
    const auto &p = paginas.page(0);
    EXPECT_EQ(p.text(QStringLiteral("qrlLiquidada")), QString());
    EXPECT_EQ(p.text(QStringLiteral("qrlValor_Duplicata")), QStringLiteral("1.000,00"));
    // Option 0 prints the document's own issue date, so this test needs no fixed clock.
    EXPECT_EQ(p.text(QStringLiteral("qrlData_Emissao_Duplicata")), QStringLiteral("01/03/2024"));
    // The group's head office is its available company of lowest id, whatever the row order.
    EXPECT_EQ(p.text(QStringLiteral("qrlInscricao_Empresa")), QStringLiteral("CNPJ 12345678000195 - Inscr. Est. 111"));
}
