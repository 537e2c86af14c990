// The tolerance register: behaviour 81 for include, alter and delete (buttons, keys and the
// server alike), the restriction checks of the confirm and the lookups' state.

#include "client/quality/UfrmCQ_Tolerancia.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/tests/RegistroTeste.h"
#include "client/stock/tests/JanelaSubstituta.h"

#include "platform/connection/AppServerConnection.h"
#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/DBLookupComboBox.h"

using namespace vx::test;

namespace {

// Each company has one rule, so the window lists rule 1 alone while the server counts 2. Rule 1
// uses tolerance type Espessura; the rules the tests add use Largura.
const QString kToleranciaFixture = QStringLiteral(R"(
INSERT INTO CE_Grupo_Produto (ID_Grupo_Produto, Descricao_Grupo_Produto) VALUES (1, 'Laminados');
INSERT INTO CE_SubGrupo_Produto (ID_SubGrupo_Produto, Descricao_SubGrupo_Produto) VALUES (1, 'Chapa');
INSERT INTO CQ_Tipo_Resistencia (ID_Empresa, ID_Tipo_Resistencia, Descricao_Tipo_Resistencia) VALUES (1, 1, 'Baixa');
INSERT INTO CQ_Tipo_Tolerancia (ID_Tipo_Tolerancia, Descricao_Tipo_Tolerancia) VALUES (1, 'Espessura'), (2, 'Largura');
INSERT INTO CQ_Tolerancia (ID_Tolerancia, ID_Empresa, ID_Grupo_Produto, ID_SubGrupo_Produto, ID_Tipo_Resistencia, ID_Tipo_Tolerancia,
  Tolerancia_Maxima, Tolerancia_Minima, Vlr_Inicial_Tipo_Tolerancia, Vlr_Final_Tipo_Tolerancia) VALUES
  (1, 1, 1, 1, 1, 1, 0.08, 0.08, 0.40, 2.00), (2, 2, 1, 1, 1, 1, 0.10, 0.10, 0.40, 2.00);
)");

const QString kSemPermissao = QStringLiteral("Você não tem permissão para efetuar esta operação!");

class Tolerancias : public RegistroTeste {
protected:
    Tolerancias() : RegistroTeste(kToleranciaFixture) {}

    // The fixture class grants nothing itself, because the tests differ in the behaviours the user
    // holds. Each test has to call grant before opening the window here.
    std::unique_ptr<TfrmCQ_Tolerancia> abrir()
    {
        auto w = std::make_unique<TfrmCQ_Tolerancia>(&session.main());
        showWindow(w.get());
        return w;
    }
    // A complete rule on screen, as a user fills it.
    void preencher(TfrmCQ_Tolerancia &w)
    {
        // The order of Lookups matters: 0 is the group, 1 the subgroup, 2 the resistance and 3 the
        // tolerance type. Index 4, the type of restriction 1, is left empty so that the
        // restriction cases can decide about it.
        escolher(w.Lookups[0], "Laminados");
        escolher(w.Lookups[1], "Chapa");
        escolher(w.Lookups[2], "Baixa");
        escolher(w.Lookups[3], "Largura");
        typeText(&w, "dbcalcVlr_Inicial_Tipo_Tolerancia", "1000");
        typeText(&w, "dbcalcVlr_Final_Tipo_Tolerancia", "1500");
        typeText(&w, "dbcalcTolerancia_Minima", "1");
        typeText(&w, "dbcalcTolerancia_Maxima", "2");
    }
};

} // namespace

TEST_F(Tolerancias, WithoutBehaviour81_ButtonsAndKeysRefuse_BrowsingWorks_TheServerRefusesToo)
{
    // The menu item is granted without behaviour 81, so the window opens and lists rows but must
    // refuse changes. The other test passes {81} as well.
    session.server.grant({QStringLiteral("CQ_Tolerancia")});
    auto w = abrir();
    EXPECT_EQ(coluna(w->cdsCQ_Tolerancia, "ID_Tolerancia"), QStringList({"1"})) << "company 1's rules";
    for (const char *botao : {"btnIncluir", "btnAlterar", "btnExcluir"}) {
        messages.expect(Information, kSemPermissao);
        click(w.get(), botao);
    }
    // The shortcuts have to meet the same refusal as the buttons. Verify comes after both loops
    // and so covers all six messages.
    for (const char *tecla : {"Ctrl+I", "Ctrl+A", "Ctrl+D"}) {
        messages.expect(Information, kSemPermissao);
        pressKeys(w.get(), QKeySequence(QString::fromLatin1(tecla)));
    }
    messages.verify();
    EXPECT_FALSE(w->Editando());
    EXPECT_EQ(servidor("SELECT COUNT(*) FROM CQ_Tolerancia"), "2");
    click(w.get(), "btnUltimo");
    EXPECT_EQ(w->cdsCQ_Tolerancia.fieldByName("Tolerancia_Maxima")->asString(), "0,08");

    // The delete goes straight to the server connection, past the window and its checks, to show
    // that the server applies the permission itself. It names rule 1 by its key, and the count of
    // 2 afterwards proves the row stayed.
    vx::ApplyRequest direto{QStringLiteral("SCQ"), QStringLiteral("dspCQ_Tolerancia"), 0,
                            {{vx::DeltaAction::Delete, {{QStringLiteral("ID_Tolerancia"), vx::Value(1)}}, {}}}};
    EXPECT_THROW(session.server.connection().apply(direto), vx::ConnectionError);
    EXPECT_EQ(servidor("SELECT COUNT(*) FROM CQ_Tolerancia"), "2");
}

TEST_F(Tolerancias, Restrictions_AValueWithoutItsTypeIsRefused_LookupsFollowTheOutcome)
{
    session.server.grant({QStringLiteral("CQ_Tolerancia")}, {81});
    struct Caso {
        const char *campo, *valor; // what the user adds to a complete rule
        const char *mensagem;      // nullptr: saved
    };
    // An initial value without a type is refused for either restriction, whereas a final value
    // alone is saved, and so is a type without values. The row of null pointers stands for that
    // last case.
    const Caso casos[] = {
        {"dbcalcValor_Inicial_Restricao_1", "1", "Foi informado o Valor Inicial para Restrição 1, mas não foi informado o Tipo. Verifique!"},
        {"dbcalcValor_Inicial_Restricao_2", "1", "Foi informado o Valor Inicial para Restrição 2, mas não foi informado o Tipo. Verifique!"},
        {"dbcalcValor_Final_Restricao_1", "3", nullptr},
        {nullptr, nullptr, nullptr},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.campo ? c.campo : "tipo sem valores");
        auto w = abrir();
        for (vx::DBLookupComboBox *lookup : w->Lookups)
            EXPECT_FALSE(lookup->isEnabled());
        click(w.get(), "btnIncluir");
        EXPECT_EQ(w->focusWidget(), w->dblkpID_Grupo_Produto);
        preencher(*w);
        if (c.campo)
            typeText(w.get(), QString::fromLatin1(c.campo), QString::fromLatin1(c.valor));
        else
            escolher(w->Lookups[4], "Espessura");
        if (c.mensagem)
            messages.expect(Information, QString::fromUtf8(c.mensagem));
        click(w.get(), "btnconfirmar");
        messages.verify();
        // One condition drives the whole outcome: a refused confirm leaves the edit open and the
        // lookups enabled, and a saved one closes the edit and locks them again.
        EXPECT_EQ(w->Editando(), c.mensagem != nullptr);
        for (vx::DBLookupComboBox *lookup : w->Lookups)
            EXPECT_EQ(lookup->isEnabled(), c.mensagem != nullptr);
        // A refused rule is still being edited, so it is cancelled before the window is destroyed
        // at the end of the pass.
        if (c.mensagem)
            click(w.get(), "btnCancelar");
    }
    // Rule 1 plus the two saved cases gives 3; the two refused cases left nothing behind.
    EXPECT_EQ(servidor("SELECT COUNT(*) FROM CQ_Tolerancia WHERE ID_Empresa = 1"), "3");
    // Of the saved rules, only the one from the last case has a restriction type, and Espessura is
    // type 1.
    EXPECT_EQ(servidor("SELECT ID_Tipo_Restricao_1 FROM CQ_Tolerancia WHERE ID_Empresa = 1 AND ID_Tipo_Restricao_1 IS NOT NULL"), "1");
}
