// The assessment type and item type registers: a code and a description, both required, saved
// through their menu items; any code is taken.

#include "client/shell/tests/RegistroTeste.h"
#include "client/tax/UfrmLF_Tipo_Apuracao.h"
#include "client/tax/UfrmLF_Tipo_Apuracao_Item.h"

#include "platform/widgets/WindowRegistry.h"

#include <functional>

using namespace vx::test;

namespace {

// The row counts here, two types and one item type, are repeated as linhas in kCadastros. Code 77
// must stay free, because the saving test enters it as new.
const QString kTipos = QStringLiteral(R"(
INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade) VALUES (1, 'Usuário Teste', 'teste');
INSERT INTO PG_Empresa (ID_Empresa, Razao_Social_Empresa, Nome_Fantasia_Empresa) VALUES (1, 'Vandrelux', 'Matriz');
INSERT INTO LF_Tipo_Apuracao (ID_Tipo_Apuracao, Descricao_Tipo_Apuracao) VALUES (1, 'ICMS'), (2, 'IPI');
INSERT INTO LF_Tipo_Apuracao_Item (ID_Tipo_Apuracao_Item, Descricao_Tipo_Apuracao_Item) VALUES (1, 'Outros Débitos');
)");

// One entry describes a whole register, so both tests run the same steps over each window. The
// column names also serve as control names: "dbedt" plus codigo or descricao gives the edit box to
// type in.
struct Cadastro {
    const char *classe;
    const char *menu;
    const char *titulo;
    const char *tabela;
    const char *codigo;
    const char *descricao;
    int linhas; // of the fixture
};

// titulo holds accented letters and is therefore read with fromUtf8; the class, table and column
// names are plain ASCII, for which fromLatin1 is enough.
const Cadastro kCadastros[] = {
    {"TfrmLF_Tipo_Apuracao", "Tipo_de_Apuracao", "Tipo de Apuração", "LF_Tipo_Apuracao", "ID_Tipo_Apuracao", "Descricao_Tipo_Apuracao", 2},
    {"TfrmLF_Tipo_Apuracao_Item", "Tipo_de_Itens_de_Apuracao", "Tipos de Itens de Apuração", "LF_Tipo_Apuracao_Item",
     "ID_Tipo_Apuracao_Item", "Descricao_Tipo_Apuracao_Item", 1},
};

class Tipos_Apuracao : public RegistroTeste {
protected:
    Tipos_Apuracao() : RegistroTeste(kTipos) { session.server.grant({"Tipo_de_Apuracao", "Tipo_de_Itens_de_Apuracao"}); }

    std::unique_ptr<TfrmPadraoCadastro> abrir(const Cadastro &c)
    {
        // The window is made by its class name, so the test needs no concrete type. The cast gives
        // null for anything that is not a TfrmPadraoCadastro, which the next check reports with
        // the class name.
        std::unique_ptr<TfrmPadraoCadastro> w(
            dynamic_cast<TfrmPadraoCadastro *>(vx::WindowRegistry::instance().create(QString::fromLatin1(c.classe), &session.main())));
        if (!w)
            fail(QStringLiteral("%1 is not a register").arg(QString::fromLatin1(c.classe)));
        showWindow(w.get());
        return w;
    }
};

} // namespace

TEST_F(Tipos_Apuracao, ANewCodeAndDescription_AreSaved_AnyCodeIsTaken)
{
    for (const Cadastro &c : kCadastros) {
        SCOPED_TRACE(c.classe);
        auto w = abrir(c);
        EXPECT_EQ(w->windowTitle(), QString::fromUtf8(c.titulo));
        EXPECT_EQ(w->Ds_padrao.dataSet()->recordCount(), c.linhas);
        click(w.get(), "btnIncluir");
        typeText(w.get(), QStringLiteral("dbedt") + c.codigo, "77");
        // The apostrophe would end an SQL literal early if it were pasted in unescaped; reading
        // the same text back shows that it is stored whole.
        typeText(w.get(), QStringLiteral("dbedt") + c.descricao, "Ajuste d'Oeste");
        click(w.get(), "btnconfirmar");
        EXPECT_TRUE(w->Atualizacao_OK);
        EXPECT_EQ(servidor(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = 77").arg(QString::fromLatin1(c.descricao), QString::fromLatin1(c.tabela),
                                                                                  QString::fromLatin1(c.codigo))),
                  "Ajuste d'Oeste");
    }
}

TEST_F(Tipos_Apuracao, AnEmptyCodeOrDescription_IsRefusedNamingIt_NothingSaved)
{
    struct Caso {
        const char *digitar; // the one field typed
        const char *rotulo;  // the one named
    };
    for (const Cadastro &c : kCadastros) {
        // Each case types one field and names the other: with only the code filled, the message
        // must name "Descrição", and the reverse.
        for (const Caso &caso : {Caso{c.codigo, "Descrição"}, Caso{c.descricao, "Código"}}) {
            SCOPED_TRACE(std::string(c.classe) + " " + caso.rotulo);
            auto w = abrir(c);
            click(w.get(), "btnIncluir");
            typeText(w.get(), QStringLiteral("dbedt") + caso.digitar, "9");
            // The message has to be announced before the click that raises it; verify() afterwards
            // settles whether it came.
            messages.expect(Information, QStringLiteral("Todos os campos obrigatórios devem ser preenchidos.\rPreencha o campo %1 antes de prosseguir")
                                             .arg(QString::fromUtf8(caso.rotulo)));
            click(w.get(), "btnconfirmar");
            messages.verify();
            // The count must still be the fixture's, 2 or 1. Both cases of a register run against
            // the same tables, so a row saved by the first would also upset the second.
            EXPECT_EQ(servidor(QStringLiteral("SELECT Count(*) FROM %1").arg(QString::fromLatin1(c.tabela))), QString::number(c.linhas));
        }
    }
}
