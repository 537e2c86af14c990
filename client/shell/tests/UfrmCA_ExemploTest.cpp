// The recipe's example register (UfrmCA_Exemplo.*): opened through the registry as the menu
// opens it, it lists its rows, filters (the list opens again with the filter applied) and
// saves, with nothing written for it beyond its fields and its opening call.

#include "client/shell/UfrmFiltrar.h"
#include "client/shell/tests/RegistroTeste.h"
#include "client/shell/tests/UfrmCA_Exemplo.h"

#include "platform/widgets/WindowRegistry.h"

#include <QLineEdit>

void registerWindows_UfrmCA_Exemplo();

using namespace vx::test;

namespace {

// The ids do not follow the alphabet, so a list ordered by description reads 1, 3, 2 and cannot be
// mistaken for one in id order.
const QString kExemploFixture = QStringLiteral(R"(
CREATE TABLE IF NOT EXISTS CA_Exemplo (
  ID_Exemplo SERIAL PRIMARY KEY,
  Descricao_Exemplo VARCHAR(40) NOT NULL,
  Exemplo_Ativo CHAR(1) NOT NULL
);
INSERT INTO CA_Exemplo (ID_Exemplo, Descricao_Exemplo, Exemplo_Ativo) VALUES
  (1, 'Bobina', 'S'), (2, 'Chapa', 'N'), (3, 'Bobina larga', 'S');
)");

// The registry is a single shared instance, so the name added in the constructor is removed in the
// destructor and does not stay behind for the tests that run next.
class Exemplo : public RegistroTeste {
protected:
    Exemplo() : RegistroTeste(kExemploFixture) { registerWindows_UfrmCA_Exemplo(); }
    ~Exemplo() override { vx::WindowRegistry::instance().remove(QStringLiteral("TfrmCA_Exemplo")); }
};

} // namespace

TEST_F(Exemplo, OpensFromTheRegistry_Filters_Saves)
{
    Modals modals;
    // The handler is set up before open() is called below, because it has to act while the window
    // is open; its reject() at the end lets open() return.
    modals.expect<TfrmCA_Exemplo>("TfrmCA_Exemplo", [&](TfrmCA_Exemplo &w) {
        EXPECT_EQ(w.windowTitle(), "Cadastro de Exemplos");
        EXPECT_EQ(coluna(w.cdsCA_Exemplo, "Descricao_Exemplo"), QStringList({"Bobina", "Bobina larga", "Chapa"}));
        EXPECT_EQ(find<QComboBox>(&w, "dbcbExemplo_Ativo")->currentText(), "Sim");

        // The filter window opens from inside this handler, so its own expectation must be in
        // place before the click on btnFiltrar.
        modals.expect<TfrmFiltrar>("TfrmFiltrar", [](TfrmFiltrar &f) {
            escolher(f.cbFiltro1, "Descrição");
            // Typed in lower case and only in part, it still has to find both "Bobina" and "Bobina
            // larga".
            typeText(f.edtTexto1, "bobina");
            click(&f, "btnFiltrar");
        });
        click(&w, "btnFiltrar");
        EXPECT_EQ(w.cdsCA_Exemplo.commandText(), w.Sentenca_SQL_Atual);
        EXPECT_EQ(coluna(w.cdsCA_Exemplo, "Descricao_Exemplo"), QStringList({"Bobina", "Bobina larga"}));

        click(&w, "btnIncluir");
        typeText(&w, "dbedtDescricao_Exemplo", "Tubo");
        // The description is filled by now, so the field named is the next required one, Ativo.
        messages.expect(Information, "Todos os campos obrigatórios devem ser preenchidos.\r"
                                     "Preencha o campo Ativo antes de prosseguir");
        click(&w, "btnconfirmar");
        messages.verify();
        typeText(find<QComboBox>(&w, "dbcbExemplo_Ativo"), "N");
        click(&w, "btnconfirmar");
        EXPECT_TRUE(w.Atualizacao_OK);
        EXPECT_FALSE(w.cdsCA_Exemplo.fieldByName("ID_Exemplo")->isNull()) << "the key the server gave";
        w.reject();
    });
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmCA_Exemplo"), nullptr);
    // Asks the server itself, so a row that exists only in the window's dataset would not pass.
    EXPECT_EQ(servidor("SELECT Exemplo_Ativo FROM CA_Exemplo WHERE Descricao_Exemplo = 'Tubo'"), "N");
}
