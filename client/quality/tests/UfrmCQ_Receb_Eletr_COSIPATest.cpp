// The COSIPA import window: the folder parameter, the chosen files, the sender asked each
// run, files imported and renamed in order, a bad file stopping the run whole.

#include "client/quality/UfrmCQ_Receb_Eletr_COSIPA.h"
#include "client/shell/UfrmSelecionar_Arquivos.h"
#include "client/shell/tests/RegistroTeste.h"
#include "client/stock/tests/JanelaSubstituta.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>

using namespace vx::test;

namespace {

// The company's CNPJ is what the import must store as receiver. Third party 700 has its CNPJ
// stored with punctuation, so the tests can check that the sender is reduced to its digits.
const QString kCosipaFixture = QStringLiteral(R"(
INSERT INTO PG_Empresa (ID_Empresa, CNPJ_Empresa, ID_Pais, Codigo_Estado, ID_Terceiro_Empresa_Atual) VALUES (1, '12345678000195', 1, 35, 900);
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Nome_Fantasia, Razao_Social, CNPJ_CPF) VALUES
  (900, 1, 'Vandrelux', 'Vandrelux Aços Planos Ltda', '12345678000195'),
  (700, 1, 'COSIPA', 'Companhia Siderúrgica Paulista', '11.444.777/0001-61');
)");

// An I01 of order 123 (certificate 4567 + n), then its volumes.
QString certificado(int n, const QString &data = QStringLiteral("160105"))
{
    // The record has fixed columns: each replacement is exactly as long as the part it covers, so
    // the length stays 75 and later columns do not shift. For n = 0 the certificate becomes
    // 0004567 at position 56, and the date fills the last six places.
    QString s(75, QLatin1Char(' '));
    s.replace(0, 3, QStringLiteral("I01"));
    s.replace(3, 5, QStringLiteral("00123"));
    s.replace(14, 2, QStringLiteral("01"));
    s.replace(56, 7, QStringLiteral("%1").arg(4567 + n, 7, 10, QLatin1Char('0')));
    s.replace(63, 6, QStringLiteral("000890"));
    s.replace(69, 6, data);
    return s;
}

// The number is padded to nine digits, so 12 gives I04000000012; the import stores it without the
// zeros, and the queries below look for '12'.
QString volume(int numero) { return QStringLiteral("I04%1").arg(numero, 9, 10, QLatin1Char('0')); }

// Each test writes its files into its own temporary folder, names that folder in the parameter and
// only then opens the window. The file choice and the sender search are modal, so their answers
// are queued before the click that opens them.
class RecebimentoCosipa : public RegistroTeste {
protected:
    RecebimentoCosipa() : RegistroTeste(kCosipaFixture)
    {
        session.server.grant({QStringLiteral("CQ_Receb_Eletr_COSIPA")});
    }

    // Has to run before the window is shown, since a missing folder is already reported on
    // opening. The value is a folder followed by a file mask.
    void parametro(const QString &pasta)
    {
        session.server.exec(QStringLiteral("INSERT INTO CQ_Parametro (ID_Empresa, ID_Resp_Mat_Sem_Certificado, Endereco_STM400_Cosipa, "
                                           "Endereco_Rede_Impr_Certif, Travar_Programacao_Tol_Qualid) VALUES (1, 4, '%1', 'impr', 'N');")
                                .arg(pasta));
    }

    void gravar(const QString &nome, const QStringList &linhas)
    {
        QFile f(dir.filePath(nome));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Line breaks go only between the lines, so the last one ends without any. Latin-1 writes
        // one byte per character, which keeps the fixed columns in place.
        f.write(linhas.join(QStringLiteral("\r\n")).toLatin1());
    }

    QStringList arquivos() const { return QDir(dir.path()).entryList(QDir::Files, QDir::Name); }

    // Chooses every file offered.
    void escolherTodos(Modals &modals)
    {
        modals.expect<TfrmSelecionar_Arquivo>("TfrmSelecionar_Arquivo", [](TfrmSelecionar_Arquivo &s) {
            click(&s, "btnMail_Selecionar_Todos");
            click(&s, "btnFiltrar");
        });
    }

    void transmissor(Modals &modals, int id)
    {
        // Besides answering, this checks what the search was asked for: third parties of type 2
        // only, with the CNPJ filter compulsory. The chosen key goes back through a property of
        // the window.
        modals.expect("TfrmProcura_Terceiro_Grid", [id](QWidget &b) {
            EXPECT_EQ(b.property("Vetor_ID_Tipo_Terceiro").toList(), QVariantList{2});
            EXPECT_TRUE(b.property("Obrigatorio_Filtro_Por_CNPJ").toBool());
            b.setProperty("ID_Terceiro_Selecionado", id);
            accept(b);
        });
    }

    QTemporaryDir dir;
    // Takes the place of the real search window for as long as the fixture lives, so a test
    // decides which sender is chosen.
    JanelaSubstituta busca{QStringLiteral("TfrmProcura_Terceiro_Grid")};
};

TEST_F(RecebimentoCosipa, NoFolderParameter_SelectDisabled)
{
    TfrmCQ_Receb_Eletr_COSIPA w(&session.main());
    messages.expect(Information, "Diretório dos Arquivos Recebidos não identificado!");
    showWindow(&w);
    messages.verify();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Recebimento Eletrônico - COSIPA"));
    EXPECT_FALSE(w.btnSelecionar_Arquivo->isEnabled());
    // The process button still works without a folder and must answer with a message instead of
    // asking for a sender.
    messages.expect(Information, "Não há Arquivos para Processar.");
    click(w.btnProcessar_Arquivos);
}

TEST_F(RecebimentoCosipa, ImportsEveryChosenFile_RenamesThem_CountsInStatus)
{
    // The files carry the date 160105; with the clock in 2026 the year 16 has to be read as 2016.
    FixedClock relogio(QDateTime(QDate(2026, 12, 17), QTime(9, 0)));
    parametro(dir.path() + QStringLiteral("/*.TXT"));
    gravar(QStringLiteral("cert01.txt"), {certificado(0), volume(12), volume(13), QStringLiteral("TC1000002")});
    gravar(QStringLiteral("CERT02.TXT"), {certificado(1), volume(21)});
    gravar(QStringLiteral("outro.dat"), {certificado(2), volume(31)});
    TfrmCQ_Receb_Eletr_COSIPA w(&session.main());
    showWindow(&w);
    Modals modals;
    escolherTodos(modals);
    click(w.btnSelecionar_Arquivo);
    // The mask is in capitals, yet cert01.txt is offered too, so case does not matter; outro.dat
    // does not fit the mask and is left out.
    EXPECT_EQ(w.stxtStatus->text(), QStringLiteral("2 Arquivos Selecionados para Processamento"));

    // Leaving the search without a sender stops the run but keeps the chosen files, so the next
    // click can process them without another selection.
    modals.expect("TfrmProcura_Terceiro_Grid", [](QWidget &b) { reject(b); });
    messages.expect(Information, "Favor selecionar o Transmissor do Certificado!");
    click(w.btnProcessar_Arquivos);
    messages.verify();

    transmissor(modals, 700);
    messages.expect(Information, "Fim de Processamento");
    click(w.btnProcessar_Arquivos);
    messages.verify();
    EXPECT_EQ(w.Transmissor_CEletr, QStringLiteral("11444777000161"));
    EXPECT_EQ(w.Receptor_CEletr, QStringLiteral("12345678000195"));
    // Imported files get the extension OK and a name in capitals, and the file that was not chosen
    // stays as it was.
    EXPECT_EQ(arquivos(), QStringList({"CERT01.OK", "CERT02.OK", "outro.dat"}));
    // There is one record per volume and not per certificate: 12 and 13 from the first file and 21
    // from the second.
    EXPECT_EQ(servidor(QStringLiteral("Select Count(*) From CQ_Certificado_Receb_Eletr Where Transmissor_CEletr = '11444777000161' "
                                      "and Receptor_CEletr = '12345678000195'")),
              QStringLiteral("3"));
    EXPECT_EQ(servidor(QStringLiteral("Select Qtd_Produtos_CEletr From CQ_Certificado_Receb_Eletr Where Numero_Volume_CEletr = '13'")),
              QStringLiteral("2"))
        << "the last line, without a line break, is read too";
    EXPECT_TRUE(servidor(QStringLiteral("Select Data_Emissao_CEletr From CQ_Certificado_Receb_Eletr Where Numero_Volume_CEletr = '21'"))
                    .startsWith(QStringLiteral("2016-01-05")))
        << "the two-digit year against the clock's year";
    EXPECT_EQ(w.lboxArquivos->count(), 0);
    EXPECT_TRUE(w.stxtStatus->text().isEmpty());
    EXPECT_FALSE(w.pnProgresso->isVisible());
    EXPECT_EQ(w.stxtProcessando->text(), QStringLiteral("Processando Arquivo 2/2"));

    // The earlier files now end in OK and no longer fit the mask, so only this one is offered and
    // the status turns to the singular.
    gravar(QStringLiteral("cert03.txt"), {certificado(3), volume(41)});
    escolherTodos(modals);
    click(w.btnSelecionar_Arquivo);
    EXPECT_EQ(w.stxtStatus->text(), QStringLiteral("1 Arquivo Selecionado para Processamento"));
}

TEST_F(RecebimentoCosipa, NonNumericFile_StopsTheRun_EarlierFilesStayImported)
{
    // The other tests write the mask after a slash; a backslash must work as well.
    parametro(dir.path() + QStringLiteral("\\*.TXT"));
    gravar(QStringLiteral("A.TXT"), {certificado(0), volume(12)});
    gravar(QStringLiteral("B.TXT"), {certificado(1), volume(21), certificado(1, QStringLiteral("16A105")), volume(22)});
    gravar(QStringLiteral("C.TXT"), {certificado(2), volume(31)});
    TfrmCQ_Receb_Eletr_COSIPA w(&session.main());
    showWindow(&w);
    Modals modals;
    escolherTodos(modals);
    click(w.btnSelecionar_Arquivo);
    EXPECT_EQ(w.stxtStatus->text(), QStringLiteral("3 Arquivos Selecionados para Processamento"));
    transmissor(modals, 700);
    messages.expect(Error, "Arquivo B.TXT, linha 3: valor não numérico '16A105'");
    click(w.btnProcessar_Arquivos);
    messages.verify();
    EXPECT_EQ(arquivos(), QStringList({"A.OK", "B.TXT", "C.TXT"}));
    // Only volume 12 from A.TXT is there. Volume 21 comes before the bad line in B.TXT and is
    // still not stored, and C.TXT is never reached.
    EXPECT_EQ(servidor(QStringLiteral("Select Count(*) From CQ_Certificado_Receb_Eletr")), QStringLiteral("1"));
    EXPECT_EQ(servidor(QStringLiteral("Select Numero_Volume_CEletr From CQ_Certificado_Receb_Eletr")), QStringLiteral("12"));
}

TEST_F(RecebimentoCosipa, RefusedRecordsAndUnrenamedFiles_AreReported)
{
    parametro(dir.path() + QStringLiteral("/*.txt"));
    gravar(QStringLiteral("cert01.txt"), {certificado(0), volume(12)});
    // An empty file already has the name that cert01.txt would be given, so the renaming fails.
    gravar(QStringLiteral("CERT01.OK"), {});
    // Takes back the grant made in the constructor; the new login and the menu grant then leave a
    // user who can open the window but not write.
    session.server.exec(QStringLiteral("DELETE FROM CA_Modulo_Menu_Entidade"));
    session.server.logIn(1, 1);
    session.server.grant({QStringLiteral("CQ")}); // the quality menu itself: its windows read, none of its items writes
    TfrmCQ_Receb_Eletr_COSIPA w(&session.main());
    showWindow(&w);
    Modals modals;
    escolherTodos(modals);
    click(w.btnSelecionar_Arquivo);
    transmissor(modals, 700);
    // The run goes on to its end and gathers both problems in one message: the single volume
    // refused, with the server's reason, and the file that kept its name.
    messages.expect(Information, "Fim de Processamento\rRegistros recusados pelo servidor: 1\r"
                                 "Você não tem Habilitação para acessar este Recurso do Sistema!\rArquivo não renomeado: cert01.txt");
    click(w.btnProcessar_Arquivos);
    messages.verify();
}

} // namespace
