// The bank return window on the demo: the collection return read and sent in one command and
// listed once when read twice, the refusals that send nothing, processing and deleting the
// selected items.

#include "client/finance/UfrmFI_Bordero_Retorno.h"
#include "client/finance/tests/Comandos_Enviados.h"
#include "client/shell/tests/RegistroTeste.h"

#include "platform/files/RecordFile.h"
#include "platform/report/ReportPreview.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DBLookupComboBox.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

using namespace vx::test;

namespace {

// Fixture on the demo data. A test opens the window with abrirRetorno(), writes a return file with
// arquivo() and hands it over with selecionar(); what was sent is then read from the session and
// what was listed from the window's dataset.
class Bordero_Retorno : public RegistroTeste {
protected:
    Bordero_Retorno() : RegistroTeste(QString())
    {
        session.loadDemo();
        session.server.grant({QStringLiteral("FI_Bordero_Retorno")});
    }

    // Bank and layout species are both chosen before the window is handed over, since reading a
    // file depends on a registered layout: 341 has one for "Cobrança", 237 does not. The caller
    // owns the window.
    std::unique_ptr<TfrmFI_Bordero_Retorno> abrirRetorno(const QString &banco = QStringLiteral("341"))
    {
        auto w = abrir<TfrmFI_Bordero_Retorno>();
        escolher(w->dblkpFI_Banco, banco);
        escolher(w->dblkpFI_Especie_Banco_Layout, QStringLiteral("Cobrança"));
        return w;
    }

    // The file of those lines in the test's folder, CR LF ended.
    QString arquivo(const QString &nome, const QStringList &linhas)
    {
        const QString caminho = pasta.filePath(nome);
        QFile f(caminho);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        // join() puts CR LF only between lines, so the last line gets its own. Latin-1 gives one
        // byte per character, which keeps the file's columns where the text has them. The file is
        // closed when f goes out of scope, before the caller uses the path.
        f.write(linhas.join(QStringLiteral("\r\n")).toLatin1() + "\r\n");
        return caminho;
    }

    // "..." clicked and the open dialog answered with the file.
    void selecionar(TfrmFI_Bordero_Retorno &w, const QString &caminho)
    {
        Modals modals;
        // Registered before the click, because the click does not return until the modal dialog
        // has been answered.
        modals.expect("dlgArquivo_Retorno", [&](QWidget &d) {
            auto &dialogo = dynamic_cast<QFileDialog &>(d);
            EXPECT_EQ(dialogo.windowTitle(), QStringLiteral("Arquivos de Retorno"));
            // Typed into the dialog's name box, as a user who pastes the path.
            dialogo.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(caminho);
            // An ASSERT leaves only this lambda. If the dialog did not take the path, accept() is
            // not reached.
            ASSERT_EQ(dialogo.selectedFiles().value(0), caminho);
            accept(d);
        });
        click(&w, "btn_Selecionar_Retorno");
        modals.verify();
    }

    static QStringList linhasDoDemo()
    {
        // Located from this source file's own path, three folders up and then into scripts/bancos,
        // so the source tree must be present when the test runs.
        return vx::RecordFile::read(QFileInfo(QString::fromUtf8(__FILE__)).dir().filePath(QStringLiteral("../../../scripts/bancos/CB191201.RET"))).lines();
    }

    QTemporaryDir pasta;
};

} // namespace

TEST_F(Bordero_Retorno, CollectionReturn_OneCommandOfItsThreeDetails_ListedOnceWhenReadTwice)
{
    auto w = abrirRetorno();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Retorno de Borderos"));
    // Occurrence order, not number order: 90122 comes first, as it does in the processing command
    // and the report below.
    EXPECT_EQ(coluna(w->cdsFI_Retorno_Bordero, QStringLiteral("ID_Retorno_Bordero")), (QStringList{"90122", "90121"}))
        << "the demo user's pending items by occurrence";
    const QString caminho = arquivo(QStringLiteral("CB191201.RET"), linhasDoDemo());
    selecionar(*w, caminho);
    const QStringList enviados = Comandos_Enviados(session, "inserir_fi_bordero_retorno");
    ASSERT_EQ(enviados.size(), 1);
    // One item per detail line of the file. With the two items already pending, the list grows to
    // 2 + 3 = 5.
    EXPECT_EQ(enviados[0].count(QStringLiteral("<item>")), 3);
    EXPECT_TRUE(enviados[0].contains(QStringLiteral("<id_resp_retorno>1</id_resp_retorno>")));
    EXPECT_EQ(w->cdsFI_Retorno_Bordero.recordCount(), 5);

    selecionar(*w, caminho);
    // The second reading does send its command again. What stays the same is the list, still 5
    // rows and not 8.
    EXPECT_EQ(Comandos_Enviados(session, "inserir_fi_bordero_retorno").size(), 2);
    EXPECT_EQ(w->cdsFI_Retorno_Bordero.recordCount(), 5) << "a file read twice lists its items once";
}

TEST_F(Bordero_Retorno, Refusals_ShownAndNothingSent)
{
    QStringList linhas = linhasDoDemo();
    // The refusal comes before any file dialog opens, so the button is clicked directly;
    // selecionar() would expect a dialog.
    auto w = abrirRetorno(QStringLiteral("237"));
    messages.expect(Information, QStringLiteral("Não existe Layout pré-cadastrado!!!"));
    click(w.get(), "btn_Selecionar_Retorno");
    messages.verify();

    w = abrirRetorno();
    QStringList outro = linhas;
    // Nine characters replaced by nine, so the header turns into that of a remittance while the
    // length of the line and the columns after it stay unchanged.
    outro[0].replace(0, 9, QStringLiteral("02REMESSA"));
    const QString caminho = arquivo(QStringLiteral("OUTRO.RET"), outro);
    messages.expect(Information, QStringLiteral("O Arquivo ") + QDir::toNativeSeparators(caminho) + QStringLiteral(" não é um arquivo Retorno\r\n")
                                     + QStringLiteral("Processamento Interrompido, por favor verifique!"));
    selecionar(*w, caminho);
    messages.verify();
    EXPECT_TRUE(Comandos_Enviados(session, "inserir_fi_bordero_retorno").isEmpty());
    EXPECT_EQ(w->cdsFI_Retorno_Bordero.recordCount(), 2);
}

TEST_F(Bordero_Retorno, Processing_NothingSelectedIsRefused_TheSelectedSentWithTheUser)
{
    auto w = abrirRetorno();
    // The question is asked before the selection is checked, so even a click with nothing selected
    // needs its Yes first.
    messages.expect(Confirmation, QStringLiteral("Deseja Efetuar o Processamento ?"), Answer::Yes);
    messages.expect(Information, QStringLiteral("Devem ser selecionados os itens do retorno que devem ser processados!"));
    click(w->btn_Processar);
    messages.verify();
    EXPECT_TRUE(Comandos_Enviados(session, "processar_fi_bordero_retorno").isEmpty());

    w->dbgFI_Retorno_Bordero->selectAll();
    messages.expect(Confirmation, QStringLiteral("Deseja Efetuar o Processamento ?"), Answer::Yes);
    Modals modals;
    vx::report::PageModel paginas;
    modals.expect<vx::report::ReportPreview>("ReportPreview", [&](vx::report::ReportPreview &p) {
        EXPECT_EQ(p.windowTitle(), QStringLiteral("Relatório de Retorno de Borderô"));
        // The pages are copied out because the preview is closed inside this handler and they are
        // checked after the click has returned.
        paginas = p.model();
        reject(p);
    });
    click(w->btn_Processar);
    const QStringList enviados = Comandos_Enviados(session, "processar_fi_bordero_retorno");
    ASSERT_EQ(enviados.size(), 1);
    // Compared whole, so the items must follow the grid's order and nothing else may be sent. The
    // 1 is the user's number.
    EXPECT_EQ(enviados[0], QStringLiteral("<processar_fi_bordero_retorno><id_resp_processamento_do_retorno>1</id_resp_processamento_do_retorno>"
                                          "<item><id_retorno_bordero>90122</id_retorno_bordero></item>"
                                          "<item><id_retorno_bordero>90121</id_retorno_bordero></item></processar_fi_bordero_retorno>"));
    // Read from the server's table, as is the balance of 0 further down: together they show that
    // processing settled the title, not merely that a command went out.
    EXPECT_EQ(servidor(QStringLiteral("SELECT ID_Status_Titulo FROM FI_Titulo WHERE ID_Titulo = 90701")), QStringLiteral("3"));
    modals.verify();
    ASSERT_GT(paginas.pageCount(), 0);
    const auto &pagina = paginas.page(0);
    EXPECT_EQ(pagina.texts("qrlTitulo_Relatorio"), QStringList{"Retorno Automático - Títulos Processados"});
    EXPECT_EQ(pagina.texts("qrdbCodigo_da_Ocorrencia"), (QStringList{"02", "06"})) << "a group per occurrence";
    EXPECT_EQ(pagina.texts("qrlTotal_Ocorrencia"), (QStringList{"Total da Ocorrência:", "Total da Ocorrência:"}));
    // One total for each occurrence group, in the order of the codes: 800,00 for 02 and 1.500,00
    // for 06, the latter with 4,50 of arrears interest.
    EXPECT_EQ(pagina.texts("qrlOcorrencia_Valor_do_Titulo"), (QStringList{"800,00", "1.500,00"}));
    EXPECT_EQ(pagina.texts("qrlOcorrencia_Mora_Pago"), (QStringList{"0,00", "4,50"}));
    EXPECT_EQ(pagina.texts("qrdbData_de_Credito").value(0), QString()) << "a date the bank left empty prints blank";
    EXPECT_EQ(servidor(QStringLiteral("SELECT Titulo_Saldo FROM FI_Titulo WHERE ID_Titulo = 90701")), QStringLiteral("0"));
    EXPECT_TRUE(w->cdsFI_Retorno_Bordero.isEmpty());
    EXPECT_FALSE(w->btn_Processar->isEnabled());
}

TEST_F(Bordero_Retorno, Delete_AWriteOffOfATitleStillOnTheAccountStays_TheOthersGo)
{
    // Turns item 90121 into the refused case: instruction 3, with company and account copied from
    // title 90701 itself, so that the title is still on the account the item names. It must run
    // before the window opens and loads its list.
    session.server.exec(QStringLiteral("UPDATE FI_Retorno_Bordero SET ID_Instrucao_Bancaria = 3,"
                                       " ID_Empresa_Conta = (SELECT ID_Empresa_Conta FROM FI_Titulo WHERE ID_Titulo = 90701),"
                                       " ID_Conta = (SELECT ID_Conta FROM FI_Titulo WHERE ID_Titulo = 90701) WHERE ID_Retorno_Bordero = 90121"));
    auto w = abrirRetorno();
    w->dbgFI_Retorno_Bordero->selectAll();
    // One click gives both messages: the question for the whole selection, then the refusal that
    // names the single title.
    messages.expect(Confirmation, QStringLiteral("Deseja realmente excluir os itens selecionados?"), Answer::Yes);
    messages.expect(Information,
                    QStringLiteral("Título 00009701/01 só pode ser Excluído se estiver em Carteira ou tiver sido Remetido para outro Banco!"));
    click(w->btn_Excluir);
    messages.verify();
    // The refused item is left out of the command itself, so the choice is made before sending,
    // and one refusal does not stop the deletion of the other item.
    EXPECT_EQ(Comandos_Enviados(session, "excluir_fi_bordero_retorno"),
              QStringList{"<excluir_fi_bordero_retorno><item><id_retorno_bordero>90122</id_retorno_bordero></item></excluir_fi_bordero_retorno>"});
    EXPECT_EQ(coluna(w->cdsFI_Retorno_Bordero, QStringLiteral("ID_Retorno_Bordero")), QStringList{"90121"});
}
