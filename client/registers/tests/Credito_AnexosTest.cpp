// The documents of a credit analysis (attachments window and the analysis window's box, against
// a real local FTP server), the commercial references, the credit consultations and the
// insurer-limit history.

#include <QFileInfo>

#include "client/registers/Anexos_Analise_Credito.h"
#include "client/registers/UfrmPG_Terceiro_Credito_Anexo.h"
#include "client/registers/UfrmPG_Terceiro_Credito_Consulta.h"
#include "client/registers/UfrmPG_Terceiro_Credito_InfComercial.h"
#include "client/registers/UfrmPG_Terceiro_Limite_Credito_Seguradora_Historico.h"
#include "client/shell/UfrmEMail_Gerenciador.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/tests/RegistroTeste.h"

#include "platform/dataset/Field.h"
#include "platform/ftp/tests/LocalFtpServer.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/WindowRegistry.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimeEdit>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

// The tests open the four windows by class name through WindowRegistry, so the fixture's
// constructor calls these functions before a test body runs.
void registerWindows_UfrmPG_Terceiro_Credito_Anexo();
void registerWindows_UfrmPG_Terceiro_Credito_Consulta();
void registerWindows_UfrmPG_Terceiro_Credito_InfComercial();
void registerWindows_UfrmPG_Terceiro_Limite_Credito_Seguradora_Historico();

using namespace vx::test;

namespace {

// Root 11222333: third party 10 (company 1, group 1), 12 (company 2, group 2) and 30 (company
// 3, group 5). Analysis 5 is in credit analysis (status 4), 6 awaits the final approval (8),
// 7 is in triage (2); all of root 11222333. Ana (2) added a restricted file (type 1) and two
// balance sheets to analysis 5.
const QString kCreditoFixture = QStringLiteral(
    "INSERT INTO PG_Empresa (ID_Empresa, Nome_Fantasia_Empresa, ID_Empresa_Grupo, Ordem_de_Selecao) VALUES"
    " (1, 'Matriz', 1, 1), (2, 'Sul', 2, 2), (3, 'Fora', 5, 3);"
    "INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade) VALUES (1, 'Zeca', 'zeca'), (2, 'Ana', 'ana');"
    "INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Nome_Fantasia, CNPJ_CPF) VALUES"
    " (10, 1, 'ACME', '11222333000181'), (12, 2, 'ACME Sul', '11222333000262'), (30, 3, 'ACME Fora', '11222333000343');"
    "INSERT INTO PG_Tipo_Anexo_Credito (ID_Tipo_Anexo_Credito, Descricao_Tipo_Anexo_Credito, Exigir_Filial_do_CNPJ) VALUES"
    " (1, 'Parecer Restrito', 'N'), (2, 'Contrato Social', 'S'), (3, 'Balanco', 'N'), (4, 'Cartao CNPJ', 'N'), (5, 'Serasa', 'N');"
    "INSERT INTO PG_Terceiro_Credito (ID_Terceiro_Credito, Raiz_do_CNPJ, ID_Status_Terceiro_Credito, ID_Resp_Inclusao) VALUES"
    " (5, '11222333', 4, 2), (6, '11222333', 8, 1), (7, '11222333', 2, 2);"
    "INSERT INTO PG_Terceiro_Credito_Anexo (ID_Terceiro_Credito, ID_Tipo_Anexo_Credito, Nome_do_Arquivo_Anexo, ID_Resp_Inclusao_Anexo) VALUES"
    " (5, 1, 'Parecer Restrito_20160101000000.PDF', 2), (5, 3, 'Balanco_20160101000000.PDF', 2),"
    " (5, 3, 'Balanco_20160102000000.PDF', 2), (6, 2, 'Contrato Social_Unid_0002_20160305140709.PDF', 1);"
    "INSERT INTO CA_Parametro (Arquivos_Credito_FTP_Usuario, Arquivos_Credito_FTP_Senha, Arquivos_Credito_FTP_Endereco,"
    " Arquivos_Credito_FTP_Porta) VALUES ('user', 'pass', '127.0.0.1', '1');");

// Every TEST_F here starts from the rows of kCreditoFixture, a clock that stands still and a
// desktop opener that only records. The signed-in user is Zeca (1), as the id_resp_inclusao_anexo
// of the upload test shows, so Ana's files count as another user's.
class Credito : public RegistroTeste {
protected:
    // The clock is fixed at 05/03/2016 14:07:09, which lets the tests compare generated file names
    // and consultation dates with literals.
    Credito() : RegistroTeste(kCreditoFixture), clock(QDateTime(QDate(2016, 3, 5), QTime(14, 7, 9)))
    {
        registerWindows_UfrmPG_Terceiro_Credito_Anexo();
        registerWindows_UfrmPG_Terceiro_Credito_Consulta();
        registerWindows_UfrmPG_Terceiro_Credito_InfComercial();
        registerWindows_UfrmPG_Terceiro_Limite_Credito_Seguradora_Historico();
        session.server.grant({"PG_Cadastro_Terceiros"});
        // The root's records of every company: the user may enter each.
        session.server.allowCompanies({1, 2, 3});
        // Nothing is launched on the desktop: each request adds its local path to abertos and
        // reports success. The opener that was in place is returned by the call and kept for the
        // destructor.
        anterior = Definir_Abridor_Desktop([this](const QUrl &url) {
            abertos << url.toLocalFile();
            return true;
        });
    }
    // The recording lambda holds this, so it has to be replaced before abertos is destroyed;
    // otherwise a later opening would write into a dead fixture.
    ~Credito() override { Definir_Abridor_Desktop(anterior); }

    // The fixture's account has port 1, so a test that needs a transfer must call this once its
    // server has a port. It can also be called while a window is open: the next transfer uses the
    // new account, and a wrong password produces the authentication failure.
    void contaFtp(int porta, const QString &senha = QStringLiteral("pass"))
    {
        session.server.exec(QStringLiteral("UPDATE CA_Parametro SET Arquivos_Credito_FTP_Porta = '%1', Arquivos_Credito_FTP_Senha = '%2'")
                                .arg(porta)
                                .arg(senha));
    }

    // The script is registered before open, because it must be waiting when the modal window
    // appears. The third party is always 10, so callers choose just the analysis, and with it the
    // status being tested.
    void anexos(int analise, const std::function<void(TfrmPG_Terceiro_Credito_Anexo &)> &script)
    {
        Modals modals;
        modals.expect<TfrmPG_Terceiro_Credito_Anexo>("TfrmPG_Terceiro_Credito_Anexo", script);
        vx::WindowRegistry::instance().open("TfrmPG_Terceiro_Credito_Anexo", &session.main(), [&](QWidget &w) {
            w.setProperty("ID_Terceiro", 10);
            w.setProperty("ID_Terceiro_Credito", analise);
        });
    }

    // Filtering by the opening tag leaves out whatever else the windows send. An empty result
    // therefore means that neither an addition nor a removal reached the server.
    QStringList comandosAnexo() const
    {
        QStringList out;
        for (const QString &c : session.server.commandTexts())
            if (c.startsWith(QLatin1String("<update_pg_terceiro_credito_anexo>")))
                out << c;
        return out;
    }

    // Rows are read from top to bottom, so a comparison with the result checks the order as well
    // as the contents.
    static QStringList textos(QListWidget *lista)
    {
        QStringList out;
        for (int i = 0; i < lista->count(); ++i)
            out << lista->item(i)->text();
        return out;
    }

    // A file that a test writes here beforehand counts as already downloaded, and a finished
    // download is looked for in the same place.
    QString pastaLocal() const { return session.systemFolder() + QStringLiteral("/Anexos_Analise_de_Credito/11222333"); }

    FixedClock clock;
    // Paths are kept in the order of opening, so size() tells whether something more was opened
    // and last() tells what it was.
    QStringList abertos;
    Abridor_Desktop anterior;
};

} // namespace

TEST(NomeArquivoAnexo, TypeBranchAndTime)
{
    const QDateTime momento(QDate(2016, 3, 5), QTime(14, 7, 9));
    struct Caso {
        const char *tipo;
        const char *filial;
        const char *nome;
    };
    // The branch is padded to four digits, so "2" and "0002" both give _Unid_0002. An empty branch
    // and "0" both mean no branch, and the _Unid_ part is left out altogether. The time 14:07:09
    // on 05/03/2016 becomes 20160305140709.
    const Caso casos[] = {
        {"Contrato Social", "2", "Contrato Social_Unid_0002_20160305140709.PDF"},
        {"Contrato Social", "0002", "Contrato Social_Unid_0002_20160305140709.PDF"},
        {"Contrato Social", "", "Contrato Social_20160305140709.PDF"},
        {"Contrato Social", "0", "Contrato Social_20160305140709.PDF"},
        {"Cartao CNPJ", "1234", "Cartao CNPJ_Unid_1234_20160305140709.PDF"},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(Nome_Arquivo_Anexo(c.tipo, c.filial, momento), QString::fromUtf8(c.nome)) << c.tipo << " " << c.filial;
}

TEST(NomeArquivoAnexo, AStoredNameOpensOnlyAsABaseNameInsideTheDownloadFolder)
{
    // Each pair holds a stored name and the name expected from it. Everything up to the last slash
    // or backslash goes, whatever the platform's own separator, and so do leading dots: ".bashrc"
    // becomes "bashrc" and ".." becomes empty. An ordinary name comes back unchanged.
    const char *const casos[][2] = {
        {"../../x.desktop", "x.desktop"},
        {"../../../../.config/autostart/x.desktop", "x.desktop"},
        {"..\\..\\Startup\\x.bat", "x.bat"},
        {".bashrc", "bashrc"},
        {"..", ""},
        {"Parecer_20160101000000.PDF", "Parecer_20160101000000.PDF"},
    };
    for (const auto &c : casos)
        EXPECT_EQ(Nome_Base_Anexo(QString::fromUtf8(c[0])), QString::fromUtf8(c[1])) << c[0];
    // A root that is not a CNPJ root cannot lead out of the attachments' folder either.
    EXPECT_EQ(QFileInfo(Caminho_Download_Anexos(QStringLiteral("../../.."))).fileName(), QStringLiteral("Anexos_Analise_de_Credito"));
}

TEST_F(Credito, Window_TypeBoxesFourToARow_ListsWithUsers_AndRestrictedFilesOnlyForHolders)
{
    // The second list of grant holds behaviours. With 166, Zeca sees the restricted file although
    // Ana added it.
    session.server.grant({}, {166});
    anexos(5, [&](TfrmPG_Terceiro_Credito_Anexo &w) {
        // The checks below index up to caixas[4], so a different count has to stop the script
        // here.
        ASSERT_EQ(w.Tipos_Anexos_Enviados.size(), 5);
        EXPECT_FALSE(w.grpTipos_Anexos_Enviados->isEnabled());
        // Four to a row, each box as large as its caption needs.
        const auto &caixas = w.Tipos_Anexos_Enviados;
        // With five types, box 3 closes the first row and box 4 begins the second one, back at the
        // left edge of box 0.
        EXPECT_EQ(caixas[3]->y(), caixas[0]->y());
        EXPECT_GT(caixas[3]->x(), caixas[2]->geometry().right());
        EXPECT_EQ(caixas[4]->x(), caixas[0]->x());
        EXPECT_GT(caixas[4]->y(), caixas[0]->geometry().bottom());
        for (auto *caixa : caixas)
            EXPECT_GE(caixa->size().width(), caixa->sizeHint().width()) << caixa->text().toStdString();
        // A box is ticked when the analysis has at least one file of its type, so the two balance
        // sheets tick a single box while both appear in the list below.
        QStringList marcados;
        for (auto *caixa : w.Tipos_Anexos_Enviados)
            if (caixa->isChecked())
                marcados << caixa->text();
        EXPECT_EQ(marcados, QStringList({"Parecer Restrito", "Balanco"}));
        EXPECT_EQ(textos(w.lstArquivos_Inseridos),
                  QStringList({"Parecer Restrito_20160101000000.PDF", "Balanco_20160101000000.PDF", "Balanco_20160102000000.PDF"}));
        // The two lists run in parallel: row n here names the user who added the file in row n of
        // lstArquivos_Inseridos.
        EXPECT_EQ(textos(w.lstResponsaveis), QStringList({"Ana", "Ana", "Ana"}));
        EXPECT_EQ(w.Caminho_Download, pastaLocal());
    });
}

TEST_F(Credito, Window_WithoutBehaviours166And167_AnotherUsersRestrictedFileIsNeitherListedNorTicked)
{
    // 166 in another company does not count.
    session.server.exec("INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido) VALUES (2, 1, 166, 'S')");
    anexos(5, [&](TfrmPG_Terceiro_Credito_Anexo &w) {
        // Index 0 is Parecer Restrito and index 2 is Balanco. The restricted file still exists in
        // analysis 5, so an unticked box shows that the filter covers the ticks as well as the
        // list.
        EXPECT_FALSE(w.Tipos_Anexos_Enviados[0]->isChecked());
        EXPECT_TRUE(w.Tipos_Anexos_Enviados[2]->isChecked());
        EXPECT_EQ(textos(w.lstArquivos_Inseridos), QStringList({"Balanco_20160101000000.PDF", "Balanco_20160102000000.PDF"}));
    });
    // The analysis window's box shows no button for that type either.
    QWidget janela;
    auto *box = new TAnexos_Analise_Credito(&janela, {});
    // The box asks for its ids through these callbacks instead of window properties, so they are
    // set before the types are loaded.
    box->ID_Terceiro = [] { return 10; };
    box->ID_Terceiro_Credito = [] { return 5; };
    box->Carregar_Tipos_Anexos_Inseridos();
    QStringList botoes;
    for (QPushButton *b : box->pnlBotoes_Tipos->findChildren<QPushButton *>())
        botoes << b->text();
    // Two balance sheets still make one button, because buttons stand for types and not for files.
    EXPECT_EQ(botoes, QStringList({"Balanco"}));
}

TEST_F(Credito, Adicionar_ChecksInOrder)
{
    QTemporaryDir pasta;
    writeFile(pasta.filePath("a.pdf"), "%PDF");
    writeFile(pasta.filePath("b.PdF"), "%PDF");
    writeFile(pasta.filePath("c.doc"), "doc");
    // editDepois is the text expected in the file field after the refusal, which shows whether the
    // input was altered on the way to the message.
    struct Caso {
        QString arquivo;
        const char *tipo; // nullptr: none chosen
        const char *filial;
        const char *mensagem;
        QString editDepois;
    };
    const QString a = pasta.filePath("a.pdf");
    // The order proved is: empty name, extension, existence, type, branch. Each row passes the
    // checks before the one it fails; c.doc exists, for example, yet is refused for its extension.
    // Surrounding quotes are stripped, so a quoted pair with nothing inside counts as empty and
    // the quoted path becomes a. A trailing space is kept and spoils the extension, while the case
    // of "PdF" does not matter.
    const QList<Caso> casos = {
        {"   ", nullptr, "", "Favor Informar no Nome do Arquivo \"PDF\"!", "   "},
        {"\"\"", nullptr, "", "Favor Informar no Nome do Arquivo \"PDF\"!", ""},
        {pasta.filePath("c.doc"), nullptr, "", "Tipo de Arquivo Inválido, Favor Informar Arquivo do TIPO \"PDF\"!", pasta.filePath("c.doc")},
        {a + " ", nullptr, "", "Tipo de Arquivo Inválido, Favor Informar Arquivo do TIPO \"PDF\"!", a + " "},
        {pasta.filePath("nao.pdf"), nullptr, "", "Arquivo Inexistente, Verifique!", pasta.filePath("nao.pdf")},
        {"\"" + a + "\"", nullptr, "", "Favor Informar o Tipo do Anexo!", a},
        {pasta.filePath("b.PdF"), nullptr, "", "Favor Informar o Tipo do Anexo!", pasta.filePath("b.PdF")},
        {a, "Contrato Social", "", "Para este tipo de Anexo deve ser informado o número da filial!", a},
    };
    anexos(5, [&](TfrmPG_Terceiro_Credito_Anexo &w) {
        for (const Caso &c : casos) {
            w.edtArquivo->setText(c.arquivo);
            // A row without a type does not clear the combo box, so rows that choose one must come
            // after those that expect none chosen.
            if (c.tipo)
                escolher(w.cbTipo_Anexo, c.tipo);
            w.edtFilial->setText(c.filial);
            messages.expect(Information, QString::fromUtf8(c.mensagem));
            click(w.btnAdicionar);
            // Verifying inside the loop ties a missing or different message to the row that caused
            // it, before the next row sets its own expectation.
            messages.verify();
            EXPECT_EQ(w.edtArquivo->text(), c.editDepois) << c.mensagem;
        }
    });
    // At status 8 everything else passes and nobody may add (nor remove), holder or not.
    session.server.grant({}, {165, 166, 167});
    anexos(6, [&](TfrmPG_Terceiro_Credito_Anexo &w) {
        // An existing PDF and a type that needs no branch satisfy the other checks, so the status
        // alone can cause the refusal.
        w.edtArquivo->setText(a);
        escolher(w.cbTipo_Anexo, "Balanco");
        // Balanco has Exigir_Filial_do_CNPJ 'N', so there is no branch to type.
        EXPECT_FALSE(w.edtFilial->isEnabled());
        messages.expect(Information, "Edição de Anexos não Permitida para o Status Atual!");
        click(w.btnAdicionar);
        // A row is selected first, since without one btnExcluir would ask for a selection and the
        // status check would go unproved.
        selectRow(w.lstArquivos_Inseridos, 0);
        messages.expect(Information, "Edição de Anexos não Permitida para o Status Atual!");
        click(w.btnExcluir);
    });
    EXPECT_TRUE(comandosAnexo().isEmpty());
}

TEST_F(Credito, Adicionar_UploadsUnderAFreeNameAndRegistersIt_ExcluirSendsTheFilesOwnType)
{
    LocalFtpServer ftp;
    ASSERT_TRUE(ftp.started()) << ftp.error().toStdString();
    // The port is known only once the server has started, so the account is updated after that
    // check.
    contaFtp(ftp.port());
    session.server.grant({}, {166});
    QTemporaryDir pasta;
    writeFile(pasta.filePath("contrato.pdf"), "%PDF-contrato");
    anexos(5, [&](TfrmPG_Terceiro_Credito_Anexo &w) {
        messages.expect(Information, "Primeiro selecione o arquivo que deseja excluir!");
        click(w.btnExcluir);
        messages.verify();

        w.edtArquivo->setText(pasta.filePath("contrato.pdf"));
        escolher(w.cbTipo_Anexo, "Contrato Social");
        ASSERT_TRUE(w.edtFilial->isEnabled());
        w.edtFilial->setText("2");
        click(w.btnAdicionar);
        // 14:07:09 is taken by analysis 6 of the same root: the time moves on by a second.
        const QString nome = "Contrato Social_Unid_0002_20160305140710.PDF";
        // On the server the file lies in a folder named after the CNPJ root, not after the third
        // party or the analysis. That is why a name used by analysis 6 can clash with one from
        // analysis 5.
        EXPECT_EQ(readFile(ftp.root() + "/11222333/" + nome), QByteArray("%PDF-contrato"));
        // The command carries the branch as typed, "2", while the file name carries it padded to
        // "0002". The user sent is the signed-in one, 1.
        EXPECT_EQ(comandosAnexo(),
                  QStringList({"<update_pg_terceiro_credito_anexo><id_terceiro_credito>5</id_terceiro_credito>"
                               "<id_tipo_anexo_credito>2</id_tipo_anexo_credito><nome_do_arquivo>" + nome + "</nome_do_arquivo>"
                               "<filial>2</filial><id_resp_inclusao_anexo>1</id_resp_inclusao_anexo><inserir>True</inserir>"
                               "</update_pg_terceiro_credito_anexo>"}));
        // After a successful addition the file field is emptied, and the window shows the new
        // tick, file and user without being reopened.
        EXPECT_TRUE(w.edtArquivo->text().isEmpty());
        EXPECT_TRUE(w.Tipos_Anexos_Enviados[1]->isChecked());
        EXPECT_EQ(textos(w.lstArquivos_Inseridos).last(), nome);
        EXPECT_EQ(textos(w.lstResponsaveis).last(), "Zeca");

        // The list shows Contrato Social; the selected balance sheet is removed by its own type.
        session.server.clearRecords();
        // Row 0 is the restricted file, visible through behaviour 166, so row 1 is the first
        // balance sheet.
        selectRow(w.lstArquivos_Inseridos, 1);
        click(w.btnExcluir);
        // Type 3 comes from the selected file, although the combo box still holds type 2 from the
        // addition. A removal leaves out the branch and the user.
        EXPECT_EQ(comandosAnexo(),
                  QStringList({"<update_pg_terceiro_credito_anexo><id_terceiro_credito>5</id_terceiro_credito>"
                               "<id_tipo_anexo_credito>3</id_tipo_anexo_credito><nome_do_arquivo>Balanco_20160101000000.PDF</nome_do_arquivo>"
                               "<inserir>False</inserir></update_pg_terceiro_credito_anexo>"}));
        EXPECT_FALSE(textos(w.lstArquivos_Inseridos).contains("Balanco_20160101000000.PDF"));
    });
    // The stored row is read back as type, branch and user, which proves that the command took
    // effect and was not merely sent.
    EXPECT_EQ(servidor("SELECT ID_Tipo_Anexo_Credito || '|' || Filial || '|' || ID_Resp_Inclusao_Anexo FROM PG_Terceiro_Credito_Anexo"
                       " WHERE Nome_do_Arquivo_Anexo = 'Contrato Social_Unid_0002_20160305140710.PDF'"),
              "2|2|1");
    EXPECT_EQ(servidor("SELECT COUNT(*) FROM PG_Terceiro_Credito_Anexo WHERE Nome_do_Arquivo_Anexo = 'Balanco_20160101000000.PDF'"), "0");
}

TEST_F(Credito, Adicionar_AFailedUploadRegistersNothing)
{
    LocalFtpServer ftp;
    ASSERT_TRUE(ftp.started()) << ftp.error().toStdString();
    // The server is running and reachable, so the wrong password is what makes the transfer fail.
    contaFtp(ftp.port(), "errada");
    session.server.grant({}, {166});
    QTemporaryDir pasta;
    writeFile(pasta.filePath("a.pdf"), "%PDF");
    anexos(5, [&](TfrmPG_Terceiro_Credito_Anexo &w) {
        w.edtArquivo->setText(pasta.filePath("a.pdf"));
        escolher(w.cbTipo_Anexo, "Serasa");
        messages.expect(Information, "Erro na Conexão FTP...Authentication failed.");
        click(w.btnAdicionar);
        // The path stays in the field after a failure, so the user can try again without choosing
        // the file anew.
        EXPECT_EQ(w.edtArquivo->text(), pasta.filePath("a.pdf"));
    });
    // Registration follows the upload, so a failed transfer must leave no command and no row that
    // names a file the FTP server never received.
    EXPECT_TRUE(comandosAnexo().isEmpty());
    EXPECT_EQ(servidor("SELECT COUNT(*) FROM PG_Terceiro_Credito_Anexo WHERE ID_Tipo_Anexo_Credito = 5"), "0");
}

TEST_F(Credito, Visualizar_LocalCopyWithoutTransfer_DownloadOnce_FailedDownloadOpensNothing)
{
    LocalFtpServer ftp;
    ASSERT_TRUE(ftp.started()) << ftp.error().toStdString();
    // The two balance sheets start in different places: the first exists only on the server, the
    // second only in the local folder. Each step below can thus tell a transfer from a local
    // opening.
    writeFile(ftp.root() + "/11222333/Balanco_20160101000000.PDF", "%PDF-1");
    writeFile(pastaLocal() + "/Balanco_20160102000000.PDF", "local");
    session.server.grant({}, {166});
    anexos(5, [&](TfrmPG_Terceiro_Credito_Anexo &w) {
        messages.expect(Information, "Primeiro selecione o arquivo que deseja visualizar!");
        click(w.btnVisualizar);
        messages.verify();

        // The account's port "1" answers nothing: the local copy is opened without a transfer.
        selectRow(w.lstArquivos_Inseridos, 2);
        click(w.btnVisualizar);
        EXPECT_EQ(abertos, QStringList({pastaLocal() + "/Balanco_20160102000000.PDF"}));

        // Row 1 has no local copy, so viewing it needs the server and meets the wrong password.
        // The count of opened files stays at 1.
        contaFtp(ftp.port(), "errada");
        selectRow(w.lstArquivos_Inseridos, 1);
        messages.expect(Information, "Erro na Conexão FTP...Authentication failed.");
        click(w.btnVisualizar);
        messages.verify();
        EXPECT_EQ(abertos.size(), 1);

        contaFtp(ftp.port());
        // Row 1 is still selected from the failed attempt. A double click does the same as
        // btnVisualizar, and now the file is saved in the local folder and opened from there.
        doubleClickCurrent(w.lstArquivos_Inseridos);
        EXPECT_EQ(readFile(pastaLocal() + "/Balanco_20160101000000.PDF"), QByteArray("%PDF-1"));
        EXPECT_EQ(abertos.last(), pastaLocal() + "/Balanco_20160101000000.PDF");
    });
}

TEST_F(Credito, Box_OneButtonPerType_OneFileOpensAtOnce_SeveralFillThePanel)
{
    // Behaviour 167 alone is also enough to see another user's restricted file.
    session.server.grant({}, {167});
    // Both files that get opened are already in the local folder, so this test needs no FTP
    // server.
    writeFile(pastaLocal() + "/Parecer Restrito_20160101000000.PDF", "p");
    writeFile(pastaLocal() + "/Balanco_20160101000000.PDF", "b1");
    QWidget janela;
    auto *layout = new QVBoxLayout(&janela);
    auto *paginas = new QWidget(&janela);
    layout->addWidget(paginas);
    // The widgets in the second argument are the pages the box hides while its choice panel is
    // open and shows again when the panel is left.
    auto *box = new TAnexos_Analise_Credito(&janela, {paginas});
    layout->addWidget(box);
    layout->addWidget(box->pnlEscolha_Anexo);
    box->ID_Terceiro = [] { return 10; };
    box->ID_Terceiro_Credito = [] { return 5; };
    bool navegando = true;
    // The lambda reads navegando by reference, so the test can switch the answer between clicks
    // without setting the callback again.
    box->Navegando = [&] { return navegando; };
    // isVisible() is false for a child of a window that is not shown, so the visibility checks
    // below would mean nothing without this.
    janela.show();
    box->Carregar_Tipos_Anexos_Inseridos();
    const auto botoes = box->pnlBotoes_Tipos->findChildren<QPushButton *>();
    QStringList legendas;
    for (QPushButton *b : botoes)
        legendas << b->text();
    // Balanco comes first although its type id is 3 and Parecer Restrito has 1. The clicks below
    // rely on this order: botoes[0] has two files, botoes[1] has one.
    ASSERT_EQ(legendas, QStringList({"Balanco", "Parecer Restrito"}));

    // While Navegando answers false a type button opens nothing; the same click works once it
    // answers true.
    navegando = false;
    click(botoes[1]);
    EXPECT_TRUE(abertos.isEmpty());
    navegando = true;
    click(botoes[1]);
    EXPECT_EQ(abertos, QStringList({pastaLocal() + "/Parecer Restrito_20160101000000.PDF"}));

    click(botoes[0]);
    EXPECT_TRUE(box->pnlEscolha_Anexo->isVisible());
    EXPECT_FALSE(paginas->isVisible());
    EXPECT_EQ(textos(box->lstAnexos_do_Tipo), QStringList({"Balanco_20160101000000.PDF", "Balanco_20160102000000.PDF"}));
    messages.expect(Information, "Primeiro selecione o arquivo que deseja visualizar!");
    click(box->btnVisualizar_Anexo);
    messages.verify();
    selectRow(box->lstAnexos_do_Tipo, 0);
    click(box->btnVisualizar_Anexo);
    EXPECT_EQ(abertos.last(), pastaLocal() + "/Balanco_20160101000000.PDF");
    // Viewing a file leaves the panel open, so several can be viewed in turn; only btnSair_Anexo
    // brings the pages back.
    EXPECT_TRUE(box->pnlEscolha_Anexo->isVisible());
    click(box->btnSair_Anexo);
    EXPECT_FALSE(box->pnlEscolha_Anexo->isVisible());
    EXPECT_TRUE(paginas->isVisible());
}

TEST_F(Credito, References_OnlyAtStatus4_SequenceAndConsultationDate)
{
    session.server.grant({}, {166});
    // As with the attachments window, the script is registered before the window opens; this
    // window needs just the analysis id.
    auto abrir = [&](int analise, const std::function<void(TfrmPG_Terceiro_Credito_InfComercial &)> &script) {
        Modals modals;
        modals.expect<TfrmPG_Terceiro_Credito_InfComercial>("TfrmPG_Terceiro_Credito_InfComercial", script);
        vx::WindowRegistry::instance().open("TfrmPG_Terceiro_Credito_InfComercial", &session.main(),
                                            [&](QWidget &w) { w.setProperty("ID_Terceiro_Credito", analise); });
    };
    abrir(5, [&](TfrmPG_Terceiro_Credito_InfComercial &w) {
        EXPECT_FALSE(w.btnFiltrar->isVisible());
        for (const char *empresa : {"Fornecedor A", "Fornecedor B"}) {
            click(w.btnIncluir);
            ASSERT_TRUE(w.Ds_padrao.autoEdit());
            w.cdsPG_Terceiro_Credito_InfComercial.fieldByName("Empresa_Consulta")->setAsString(empresa);
            w.cdsPG_Terceiro_Credito_InfComercial.fieldByName("Limite")->setAsString("15000,5");
            click(w.btnconfirmar);
        }
    });
    // The sequence starts at 1 within the analysis, and the consultation date comes from the fixed
    // clock, since the script never fills it in.
    EXPECT_EQ(servidor("SELECT group_concat(ID_Terceiro_Credito_InfComercial || ':' || Empresa_Consulta || ':' || Data_da_Consulta, ';')"
                       " FROM PG_Terceiro_Credito_InfComercial WHERE ID_Terceiro_Credito = 5"),
              "1:Fornecedor A:2016-03-05 14:07:09;2:Fornecedor B:2016-03-05 14:07:09");
    // The only reference of analysis 7 has number 4, which leaves a gap below it. The next number
    // can then show whether the sequence follows the highest number or the count of rows.
    session.server.exec("INSERT INTO PG_Terceiro_Credito_InfComercial (ID_Terceiro_Credito, ID_Terceiro_Credito_InfComercial, Empresa_Consulta)"
                        " VALUES (7, 4, 'Antigo')");
    // Triage (2): the references are read, and the buttons do nothing.
    abrir(7, [&](TfrmPG_Terceiro_Credito_InfComercial &w) {
        EXPECT_EQ(coluna(w.cdsPG_Terceiro_Credito_InfComercial, "Empresa_Consulta"), QStringList({"Antigo"}));
        // A button may be disabled or may be enabled without effect; both are accepted, as long as
        // the dataset does not enter editing.
        for (QToolButton *b : {w.btnIncluir, w.btnAlterar, w.btnExcluir}) {
            if (b->isEnabled())
                click(b);
            EXPECT_FALSE(w.Ds_padrao.autoEdit()) << b->objectName().toStdString();
        }
        EXPECT_EQ(w.cdsPG_Terceiro_Credito_InfComercial.recordCount(), 1);
    });
    session.server.exec("UPDATE PG_Terceiro_Credito SET ID_Status_Terceiro_Credito = 4 WHERE ID_Terceiro_Credito = 7");
    abrir(7, [&](TfrmPG_Terceiro_Credito_InfComercial &w) {
        click(w.btnIncluir);
        // The new number is 5, the highest one plus one; counting rows would have given 2.
        EXPECT_EQ(w.cdsPG_Terceiro_Credito_InfComercial.fieldByName("ID_Terceiro_Credito_InfComercial")->asInteger(), 5);
        click(w.btnCancelar);
    });
}

TEST_F(Credito, Consultations_EmptyNoteRefused_IncluirSendsThePairAndListsNewestFirst)
{
    // The third party holds a single date and note, so the second update overwrites the first. The
    // window must still list both, which makes it a reader of the history and not of the current
    // row.
    session.server.exec("UPDATE PG_Terceiro SET Credito_Data_Consulta = '2016-01-04 09:00:00', Credito_Observacao_Consulta = 'Primeira'"
                        " WHERE ID_Terceiro = 10");
    session.server.exec("UPDATE PG_Terceiro SET Credito_Data_Consulta = '2016-02-10 10:30:00', Credito_Observacao_Consulta = 'Segunda'"
                        " WHERE ID_Terceiro = 10");
    Modals modals;
    modals.expect<TfrmPG_Terceiro_Credito_Consulta>("TfrmPG_Terceiro_Credito_Consulta", [&](TfrmPG_Terceiro_Credito_Consulta &w) {
        EXPECT_EQ(coluna(w.cdsConsultas, "Credito_Observacao_Consulta"), QStringList({"Segunda", "Primeira"}));
        EXPECT_EQ(w.dtpData_Consulta->date(), QDate(2016, 3, 5));
        EXPECT_EQ(w.dtpHora_Consulta->time(), QTime(14, 7, 9));
        // Clearing the records leaves only the commands sent by the clicks that follow.
        session.server.clearRecords();
        messages.expect(Information, "Favor Preencher a Observação do Histórico da Consulta à Crédito!!!");
        click(w.btnIncluir);
        messages.verify();
        EXPECT_TRUE(session.server.commandTexts().filter("update_pg_terceiro_credito_consulta").isEmpty());

        w.edtObservacao->setText("Serasa & SPC sem restrições");
        click(w.btnIncluir);
        // The date and time picked in the two fields travel as one dd/MM/yyyy value, and the
        // ampersand in the note is escaped for the XML.
        EXPECT_EQ(session.server.commandTexts().filter("update_pg_terceiro_credito_consulta"),
                  QStringList({"<update_pg_terceiro_credito_consulta><credito_data_consulta>05/03/2016 14:07:09</credito_data_consulta>"
                               "<credito_observacao_consulta>Serasa &amp; SPC sem restrições</credito_observacao_consulta>"
                               "<id_terceiro>10</id_terceiro></update_pg_terceiro_credito_consulta>"}));
        EXPECT_TRUE(w.edtObservacao->text().isEmpty());
        // The new entry of 05/03/2016 goes above the one of 10/02/2016, and the ampersand comes
        // back as typed.
        EXPECT_EQ(coluna(w.cdsConsultas, "Credito_Observacao_Consulta"), QStringList({"Serasa & SPC sem restrições", "Segunda", "Primeira"}));
    });
    vx::WindowRegistry::instance().open("TfrmPG_Terceiro_Credito_Consulta", &session.main(),
                                        [](QWidget &w) { w.setProperty("ID_Terceiro_Selecionado", 10); });
}

TEST_F(Credito, InsurerHistory_OneChangeGivesTwoPeriods_OtherRecordsOfTheRoot_GroupsOutsideNeverAppear)
{
    // Snapshots already in the table would add periods of their own, so only the rows inserted
    // below may remain.
    session.server.exec("DELETE FROM SnapShot_PG_Terceiro");
    session.server.exec(
        "INSERT INTO SnapShot_PG_Terceiro (Incl_SS_PG_Terceiro, ID_Terceiro, ID_Empresa, CNPJ_CPF, Limite_de_Credito_Seguradora) VALUES"
        " ('2016-01-01 10:00:00', 10, 1, '11222333000181', 1000.00),"
        " ('2016-01-15 10:00:00', 10, 1, '11222333000181', 1000.00),"
        " ('2016-02-01 10:00:00', 10, 1, '11222333000181', 5000.00),"
        " ('2016-01-10 10:00:00', 12, 2, '11222333000262', NULL),"
        " ('2016-01-10 10:00:00', 30, 3, '11222333000343', 700.00)");
    Modals modals;
    modals.expect<TfrmPG_Terceiro_Limite_Credito_Seguradora_Historico>(
        "TfrmPG_Terceiro_Limite_Credito_Seguradora_Historico", [&](TfrmPG_Terceiro_Limite_Credito_Seguradora_Historico &w) {
            // Walking the dataset moves its cursor and keeps its order, so the comparisons below
            // also check the order of the periods.
            auto linhas = [](vx::ClientDataSet &ds) {
                QStringList out;
                for (ds.first(); !ds.eof(); ds.next()) {
                    QStringList campos;
                    for (const char *c : {"Nome_Fantasia_Empresa", "CNPJ_CPF", "Cliente", "Limite_de_Credito_Seguradora", "Data_Inicial", "Data_Final"})
                        campos << ds.fieldByName(c)->asString();
                    out << campos.join('|');
                }
                return out;
            };
            // Three snapshots give two periods, because the repeated 1000 opens no new one. The
            // change is dated by the last snapshot with the old value, 15/01, and not by the first
            // with the new one, 01/02. The first period has no start and the latest has no end.
            EXPECT_EQ(linhas(w.cdsHistorico_Cliente),
                      QStringList({"Matriz|11222333000181|ACME|1000||15/01/2016 10:00:00",
                                   "Matriz|11222333000181|ACME|5000|15/01/2016 10:00:00|"}));
            // The NULL limit of third party 12 is shown as 0. Third party 30 has the same root and
            // a snapshot, and the user may enter its company, yet it is left out because that
            // company belongs to group 5.
            EXPECT_EQ(linhas(w.cdsHistorico_Raiz), QStringList({"Sul|11222333000262|ACME Sul|0||"}));
        });
    vx::WindowRegistry::instance().open("TfrmPG_Terceiro_Limite_Credito_Seguradora_Historico", &session.main(),
                                        [](QWidget &w) { w.setProperty("ID_Terceiro_Atual", 10); });
}
