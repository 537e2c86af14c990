// The quality parameters: the folder rule of the steel mill's files, one row per company that
// is never deleted, the required printer address, the responsible picked with the approver
// search (whose login the stock module then answers).

#include "client/quality/UfrmCQ_Parametro.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/XML_Comandos.h"
#include "client/shell/tests/RegistroTeste.h"
#include "client/stock/tests/JanelaSubstituta.h"

#include "platform/widgets/DataControls.h"
#include "platform/widgets/DirectoryEdit.h"

#include <QLineEdit>
#include <QPushButton>

using namespace vx::test;

namespace {

// Company 1 starts with entity 4 as responsible. The login ' diego ' has blanks around it, which
// lets the last test check that the stock module's answer comes without them. The raw string keeps
// the backslashes of the paths as they are written.
const QString kParametroFixture = QStringLiteral(R"(
INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade) VALUES (4, 'Carla Dias', 'carla'), (5, 'Diego Ávila', ' diego ');
INSERT INTO CQ_Parametro (ID_Empresa, ID_Resp_Mat_Sem_Certificado, Endereco_STM400_Cosipa, Endereco_Rede_Impr_Certif,
  Travar_Programacao_Tol_Qualid) VALUES (1, 4, 'C:\STM400\*.TXT', '\\qualidade\cert', 'N');
)");

// The right CQ_Parametro is granted for each test, and company 1 already has its row, so the
// window opens on an existing record.
class Parametros : public RegistroTeste {
protected:
    Parametros() : RegistroTeste(kParametroFixture) { session.server.grant({QStringLiteral("CQ_Parametro")}); }
};

} // namespace

// The rule is a static function from the text to a message, empty when the text is accepted, so it
// is tested without a window or a server.
TEST(ParametroQualidade, FolderRule_AcceptsAFolderMaskAndExtension_NamesWhatIsMissing)
{
    const QString extensao = QStringLiteral("Extensão Inválida para os Arquivos de Leitura.");
    const std::pair<const char *, QString> casos[] = {
        {"C:\\STM400\\*.TXT", {}},
        {"STM400/*.txt", {}},
        {"", {}},
        {"  ", {}},
        {"C:\\STM400\\", QStringLiteral("Deve indicar uma Extensão para os Arquivos de Leitura.")},
        {"*.TXT", QStringLiteral("Deve indicar uma Diretório para os Arquivos de Leitura.")},
        {"C:\\STM400\\*", extensao},
        {"C:\\STM400\\*.", extensao},
        {"C:\\STM400*.TXT", extensao},
        {"C:\\STM400\\*TXT", extensao},
    };
    // The tested text is added to the failure output, since the same message is expected in
    // several cases.
    for (const auto &[texto, mensagem] : casos)
        EXPECT_EQ(TfrmCQ_Parametro::Validar_Diretorio_Arquivos(QString::fromLatin1(texto)), mensagem) << texto;
}

TEST_F(Parametros, OneRowPerCompany_NeverDeleted_NavigationHidden_ResponsibleNameShown)
{
    TfrmCQ_Parametro w(&session.main());
    showWindow(&w);
    EXPECT_EQ(w.edtNome_Resp_Mat_Sem_Certificado->text(), "Carla Dias");
    EXPECT_EQ(w.dedtEndereco_STM400_Cosipa->text(), "C:\\STM400\\*.TXT");
    // Company 1 already has its row, so a second one cannot be included.
    EXPECT_FALSE(w.btnIncluir->isEnabled());
    EXPECT_FALSE(w.btnExcluir->isEnabled());
    // isVisibleTo tells whether a button would show inside this window, so the check is about the
    // button's own hidden state.
    for (QWidget *botao : std::initializer_list<QWidget *>{w.btnPrimeiro, w.btnAnterior, w.btnProximo, w.btnUltimo, w.btnFiltrar})
        EXPECT_FALSE(botao->isVisibleTo(&w)) << botao->objectName().toStdString();
    pressKeys(&w, QKeySequence(QStringLiteral("Ctrl+I")));
    EXPECT_FALSE(w.Editando());
    pressKeys(&w, QKeySequence(QStringLiteral("Ctrl+D")));
    // Calling the handler directly gets past the disabled button, and the row must survive that
    // too.
    w.btnExcluirClick();
    EXPECT_EQ(servidor("SELECT COUNT(*) FROM CQ_Parametro"), "1");
    // The server refuses the delete however it is sent.
    vx::ApplyRequest direto{QStringLiteral("SCQ"), QStringLiteral("dspCQ_Parametro"), 0,
                            {{vx::DeltaAction::Delete, {{QStringLiteral("ID_Empresa"), vx::Value(1)}}, {}}}};
    const vx::ApplyResult r = session.server.connection().apply(direto);
    ASSERT_EQ(r.errors.size(), 1u);
    EXPECT_EQ(r.errors[0].message, "Os Parâmetros do Módulo de Qualidade não podem ser excluídos.");
    EXPECT_EQ(servidor("SELECT COUNT(*) FROM CQ_Parametro"), "1");

    // A company without a row may include one.
    session.server.exec(QStringLiteral("DELETE FROM CQ_Parametro;"));
    // A new window is opened after the delete so that it reads the empty table; only then is the
    // inclusion enabled.
    TfrmCQ_Parametro vazio(&session.main());
    showWindow(&vazio);
    EXPECT_TRUE(vazio.btnIncluir->isEnabled());
}

TEST_F(Parametros, Confirm_FolderRuleKeepsEditing_PrinterRequired_NewResponsibleAnsweredByItsLogin)
{
    TfrmCQ_Parametro w(&session.main());
    showWindow(&w);
    click(&w, "btnAlterar");
    EXPECT_EQ(w.focusWidget(), w.btnResp_Mat_Sem_Certificado);
    // A folder without a mask breaks the rule, so the confirmation stops with the message and the
    // record stays in edit for correction.
    replaceText(w.dedtEndereco_STM400_Cosipa->lineEdit(), "C:\\STM400\\");
    messages.expect(Information, "Deve indicar uma Extensão para os Arquivos de Leitura.");
    click(&w, "btnconfirmar");
    messages.verify();
    EXPECT_TRUE(w.Editando());

    // The folder text is valid now, so the next refusal can come only from the empty printer
    // address.
    replaceText(w.dedtEndereco_STM400_Cosipa->lineEdit(), "/srv/stm400/*.txt");
    replaceText(find<QLineEdit>(&w, "dbedtEndereco_Rede_Impr_Certif"), "");
    messages.expect(Information, "Todos os campos obrigatórios devem ser preenchidos.\rPreencha o campo Endereço de Rede para Impressão do "
                                 "Certificado antes de prosseguir");
    click(&w, "btnconfirmar");
    messages.verify();
    EXPECT_TRUE(w.btnResp_Mat_Sem_Certificado->isEnabled()) << "the controls stay editable";

    // With the address filled in again, nothing blocks the confirmation at the end.
    typeText(&w, "dbedtEndereco_Rede_Impr_Certif", "\\\\qualidade\\cert2");
    JanelaSubstituta busca(QStringLiteral("TfrmProcura_Responsavel_Aprovacao"));
    Modals modals;
    // The form must hand ID_Grupo_Entidade 4 to the search before it is shown. The choice comes
    // back in Responsavel_Selecionado, set before the search is accepted.
    modals.expect("TfrmProcura_Responsavel_Aprovacao", [](QWidget &b) {
        EXPECT_EQ(b.property("ID_Grupo_Entidade").toInt(), 4);
        b.setProperty("Responsavel_Selecionado", 5);
        accept(b);
    });
    click(w.btnResp_Mat_Sem_Certificado);
    // The name follows the pick at once, before the record is saved.
    EXPECT_EQ(w.edtNome_Resp_Mat_Sem_Certificado->text(), "Diego Ávila");
    click(&w, "btnconfirmar");
    EXPECT_FALSE(w.Editando());
    EXPECT_FALSE(w.btnResp_Mat_Sem_Certificado->isEnabled());
    EXPECT_EQ(servidor("SELECT Endereco_STM400_Cosipa || '|' || ID_Resp_Mat_Sem_Certificado FROM CQ_Parametro"), "/srv/stm400/*.txt|5");
    // The stock module is asked only after the confirmation, because it answers from the saved
    // data: responsible 5, whose login ' diego ' is returned as diego.
    EXPECT_EQ(Enviar_Comando_SCE(QStringLiteral("<retornar_resp_mat_sem_certificado><id_empresa>1</id_empresa></retornar_resp_mat_sem_certificado>")),
              "<retornar_resp_mat_sem_certificado><login_entidade>diego</login_entidade></retornar_resp_mat_sem_certificado>");
}
