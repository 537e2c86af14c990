// The production code registers: order statuses (code retyped when altered), process
// statuses (code fixed while a saved row is altered, by button or Ctrl+A, until confirm or
// cancel), process types of the current company (numbered by the server) and destination
// types (the next code is the highest plus one).

#include "client/production/UfrmPR_Status_Ordem_Producao.h"
#include "client/production/UfrmPR_Status_Processo.h"
#include "client/production/UfrmPR_Tipo_Destino.h"
#include "client/production/UfrmPR_Tipo_Processo.h"
#include "client/shell/tests/RegistroTeste.h"

#include "platform/dataset/Field.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/WindowRegistry.h"

#include <QLineEdit>

using namespace vx::test;

namespace {

// Process types 5 and 6 belong to companies 1 and 2, so a list that ignored the company would show
// both. The destination codes jump from 3 to 7, which tells the highest code plus one (8) apart
// from the first gap (4) and from the row count plus one (5). The first row gives entity 1 access
// to company 2, where the second test class works.
const QString kCadastrosProducaoFixture = QStringLiteral(R"(
INSERT INTO CA_Entidade_Empresa (ID_Empresa, ID_Entidade, Acesso_Permitido) VALUES (2, 1, 'S');
INSERT INTO PR_Status_Ordem_Producao (ID_Status_Ordem_Producao, Descr_Status_Ordem_Producao) VALUES (1, 'Em Aberto'), (2, 'Finalizada');
INSERT INTO PR_Status_Processo (ID_Status_Processo, Descricao_Status_Processo) VALUES (1, 'Pendente'), (2, 'Aguardando Execução');
INSERT INTO PR_Tipo_Processo (ID_Tipo_Processo, ID_Empresa, Descricao_Resumida_Processo, Descricao_Processo) VALUES
  (5, 1, 'Slitter', 'Corte longitudinal'), (6, 2, 'Filial', 'Processo da filial');
INSERT INTO PR_Tipo_Destino (ID_Tipo_Destino, Descricao_Tipo_Destino) VALUES (1, 'Pedido de Venda'), (2, 'Próximo Processo'),
  (3, 'Estoque'), (7, 'Sucata');
)");

class CadastrosProducao : public RegistroTeste {
protected:
    // The company is a parameter so that a derived class can run on the same data from another
    // company; the rights are granted for all four registers at once.
    explicit CadastrosProducao(int empresa = 1) : RegistroTeste(kCadastrosProducaoFixture, empresa)
    {
        session.server.grant({"PR_Status_Ordem_Producao", "PR_Status_Processo", "PR_Tipo_Processo", "PR_Tipo_Destino"});
    }

    // Sends Ctrl plus the given key to the window, to reach the register's actions by shortcut
    // instead of by button.
    static void ctrl(QWidget *w, const char *tecla) { pressKeys(w, QKeySequence(QStringLiteral("Ctrl+") + QLatin1String(tecla))); }
};

// The same data and rights seen from company 2.
class CadastrosProducaoFilial : public CadastrosProducao {
protected:
    CadastrosProducaoFilial() : CadastrosProducao(2) {}
};

} // namespace

TEST_F(CadastrosProducao, RegistradosPorClasse)
{
    // The windows are looked up by class name, the way other windows open them. A name is found
    // only if its unit is linked in and has registered itself, so this also guards the production
    // order window, which the tests below do not open.
    for (const char *classe : {"TfrmPR_Status_Ordem_Producao", "TfrmPR_Status_Processo", "TfrmPR_Tipo_Processo", "TfrmPR_Tipo_Destino",
                               "TfrmPR_Ordem_Producao"})
        EXPECT_TRUE(vx::WindowRegistry::instance().has(QString::fromLatin1(classe))) << classe;
}

TEST_F(CadastrosProducao, StatusOrdem_CodigoRedigitadoNaAlteracao)
{
    auto w = abrir<TfrmPR_Status_Ordem_Producao>();
    EXPECT_EQ(w->windowTitle(), "Cadastro de Status de Ordem de Produção");
    EXPECT_EQ(coluna(w->cdsCadastro, "ID_Status_Ordem_Producao"), QStringList({"1", "2"}));
    // Moves to code 2, 'Finalizada', so that the row altered is not the one the window opens on.
    click(w.get(), "btnUltimo");
    click(w.get(), "btnAlterar");
    auto *codigo = find<QLineEdit>(w.get(), "dbedtID_Status_Ordem_Producao");
    EXPECT_TRUE(codigo->isEnabled());
    replaceText(codigo, "3");
    click(w.get(), "btnconfirmar");
    EXPECT_FALSE(w->Editando());
    // The list shows 3 in place of 2, not beside it: the row was updated under its old key rather
    // than inserted again.
    EXPECT_EQ(coluna(w->cdsCadastro, "ID_Status_Ordem_Producao"), QStringList({"1", "3"}));
    // The description was not retyped; finding it under code 3 shows that the rest of the row
    // followed the new key.
    EXPECT_EQ(servidor("SELECT Descr_Status_Ordem_Producao FROM PR_Status_Ordem_Producao WHERE ID_Status_Ordem_Producao = 3"),
              "Finalizada");
}

// The code field is locked on entering an alteration and has to be freed on each way out. The test
// goes through confirm, the cancel button and Escape, then an insert, which would be unusable if
// the lock stayed behind.
TEST_F(CadastrosProducao, StatusProcesso_CodigoFixoNaAlteracao_PorBotaoECtrlA_LiberadoAoConfirmarECancelar)
{
    auto w = abrir<TfrmPR_Status_Processo>();
    EXPECT_EQ(w->windowTitle(), "Cadastro de Status de Processo");
    auto *codigo = find<QLineEdit>(w.get(), "dbedtCodigo");
    EXPECT_TRUE(codigo->isEnabled());

    // Alters the row the window opens on, code 1, which the server query below reads back.
    click(w.get(), "btnAlterar");
    EXPECT_FALSE(codigo->isEnabled());
    replaceText(w.get(), "dbedtDescricao_Status_Processo", "Pendente de Programacao");
    click(w.get(), "btnconfirmar");
    EXPECT_TRUE(codigo->isEnabled());
    EXPECT_EQ(servidor("SELECT Descricao_Status_Processo FROM PR_Status_Processo WHERE ID_Status_Processo = 1"),
              "Pendente de Programacao");

    // The shortcut has to lock the field just as the button does.
    ctrl(w.get(), "A");
    EXPECT_TRUE(w->Editando());
    EXPECT_FALSE(codigo->isEnabled());
    click(w.get(), "btnCancelar");
    EXPECT_TRUE(codigo->isEnabled());

    ctrl(w.get(), "A");
    EXPECT_FALSE(codigo->isEnabled());
    // Escape cancels the alteration, so it must release the lock like the cancel button.
    pressKey(w.get(), Qt::Key_Escape);
    EXPECT_FALSE(w->Editando());
    EXPECT_TRUE(codigo->isEnabled());

    click(w.get(), "btnIncluir");
    // In an insert the user types the code, so the field has to be open.
    EXPECT_TRUE(codigo->isEnabled());
    typeText(codigo, "3");
    typeText(w.get(), "dbedtDescricao_Status_Processo", "Finalizado");
    // Ctrl+S confirms the insert without the button.
    ctrl(w.get(), "S");
    EXPECT_FALSE(w->Editando());
    EXPECT_EQ(servidor("SELECT Descricao_Status_Processo FROM PR_Status_Processo WHERE ID_Status_Processo = 3"), "Finalizado");
}

TEST_F(CadastrosProducao, TipoProcesso_NovoNaEmpresaAtual_NumeradoPeloServidor)
{
    auto w = abrir<TfrmPR_Tipo_Processo>();
    EXPECT_EQ(w->windowTitle(), "Cadastro de Tipos de Processo");
    // Type 6 belongs to company 2 and is left out.
    EXPECT_EQ(coluna(w->cdsCadastro, "ID_Tipo_Processo"), QStringList({"5"}));
    auto *codigo = find<QLineEdit>(w.get(), "dbedtID_Tipo_Processo");
    // The field is closed both while browsing and in an insert, because the number comes from the
    // server.
    EXPECT_FALSE(codigo->isEnabled());
    click(w.get(), "btnIncluir");
    EXPECT_FALSE(codigo->isEnabled());
    typeText(w.get(), "dbedtDescricao_Resumida_Processo", "Decapagem");
    // The long description is still blank, so the confirmation is refused with a message naming
    // that field. The expectation is set before the click that raises it.
    messages.expect(Information, "Todos os campos obrigatórios devem ser preenchidos.\rPreencha o campo Descrição antes de prosseguir");
    click(w.get(), "btnconfirmar");
    messages.verify();
    // The refusal left the insert open with the short description kept, so only the blank field is
    // filled before confirming again.
    typeText(w.get(), "dbedtDescricao_Processo", "Decapagem e oleamento");
    click(w.get(), "btnconfirmar");
    EXPECT_FALSE(w->Editando());
    // No company was typed; the window takes the current one.
    EXPECT_EQ(servidor("SELECT ID_Empresa FROM PR_Tipo_Processo WHERE Descricao_Resumida_Processo = 'Decapagem'"), "1");
    // 6 is the highest number in the fixture, counting both companies. The test asks for a greater
    // one and does not tie itself to an exact value.
    EXPECT_GT(servidor("SELECT ID_Tipo_Processo FROM PR_Tipo_Processo WHERE Descricao_Resumida_Processo = 'Decapagem'").toInt(), 6);
}

TEST_F(CadastrosProducaoFilial, TipoProcesso_OutraEmpresa_NaoListaOsDaPrimeira)
{
    auto w = abrir<TfrmPR_Tipo_Processo>();
    EXPECT_EQ(coluna(w->cdsCadastro, "Descricao_Resumida_Processo"), QStringList({"Filial"}));
}

TEST_F(CadastrosProducao, TipoDestino_ProximoCodigoEhOMaiorMaisUm_VazioComecaEm1)
{
    // One run of the register: what to do to the table first and which code the insert should then
    // propose.
    struct Caso {
        // SQL run on the server before the window opens; a case without any keeps the table as it
        // stands.
        const char *antes;
        // Expected code as text, used for the comparison, for the trace and in the final query.
        const char *proximo;
    };
    // The order matters. The first case finds 1, 2, 3 and 7 and proposes 7 + 1 = 8; the second
    // empties the table, including the row just saved by the first, and has to start at 1.
    const Caso casos[] = {{"", "8"}, {"DELETE FROM PR_Tipo_Destino;", "1"}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.proximo);
        if (*c.antes)
            session.server.exec(QString::fromLatin1(c.antes));
        // A new window in each pass loads the table after the SQL has run.
        auto w = abrir<TfrmPR_Tipo_Destino>();
        EXPECT_EQ(w->windowTitle(), "Cadastro de Tipos de Destino");
        auto *codigo = find<QLineEdit>(w.get(), "dbedtID_Tipo_Destino");
        auto *descricao = find<QLineEdit>(w.get(), "dbedDescricao_Tipo_Destino");
        ctrl(w.get(), "I");
        EXPECT_TRUE(w->Editando());
        EXPECT_EQ(w->cdsCadastro.fieldByName(QStringLiteral("ID_Tipo_Destino"))->asString(), c.proximo);
        EXPECT_FALSE(codigo->isEnabled());
        // As the code is closed, the focus goes straight to the description.
        EXPECT_EQ(w->focusWidget(), descricao);
        typeText(descricao, "Retrabalho");
        // Return, sent to the window, confirms the insert.
        pressKey(w.get(), Qt::Key_Return);
        EXPECT_FALSE(w->Editando());
        EXPECT_EQ(servidor(QStringLiteral("SELECT Descricao_Tipo_Destino FROM PR_Tipo_Destino WHERE ID_Tipo_Destino = %1")
                               .arg(QString::fromLatin1(c.proximo))),
                  "Retrabalho");
    }
}
