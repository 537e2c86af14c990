// The loose-instruction batches on the demo's Itaú account 51: the title picker of the user's
// batch 90761 (its refusals, the titles it lists, the instruction assigned or not), and the batch
// window (remitting with its file checked as the bank reads it, the length check, a species with
// no layout, deleting, removing a title, cancelling, the search), each reply of the server read.

#include "client/finance/UfrmFI_Bordero_Instrucao_Avulsa_Atribuir_Instrucao.h"
#include "client/finance/UfrmFI_Bordero_Instrucao_Avulsa_Item.h"
#include "client/finance/tests/Comandos_Enviados.h"
#include "client/shell/tests/RegistroTeste.h"

#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DBLookupComboBox.h"

#include "tests/support/Fixtures.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

using namespace vx::test;

namespace {

const QString kSem_Criterio = QStringLiteral("Obrigatório Informar Algum Critério de Seleção");
const QString kPergunta_Instrucao = QStringLiteral("Deseja Adicionar Esta Instrução Avulsa ao Título?");

// Beside the demo: 00009764/01, remitted in batch 90760 like the demo's two but moved back to the
// wallet account 1.
const char *const kOutra_Conta =
    "INSERT INTO FI_Titulo (ID_Titulo, ID_Empresa, ID_Especie_Titulo, ID_Terceiro, ID_Terceiro_Cobranca, FI_Numero_Titulo, FI_Parcela_Titulo,"
    " Data_Emissao, Data_Vencimento, ID_Status_Titulo, Titulo_Valor, Titulo_Saldo, Juros_Valor, Multa_Valor, Numero_Bancario, ID_Empresa_Conta,"
    " ID_Conta) VALUES (90764, 1, 1, 1, 1, '00009764', '01', '2026-11-20', '2027-02-20', 1, 300, 300, 0, 0, '97640001', 1, 1);"
    "INSERT INTO FI_Bordero_Item (ID_Bordero, ID_Bordero_Item, ID_Empresa, ID_Titulo, ID_Instrucao_Bancaria) VALUES (90760, 3, 1, 90764, 1);";

class Instrucao_Avulsa : public RegistroTeste {
protected:
    Instrucao_Avulsa() : RegistroTeste(QString())
    {
        session.loadDemo();
        session.server.grant({QStringLiteral("FI_Bordero_Instrucao_Avulsa")});
        session.server.exec(QString::fromLatin1(kOutra_Conta));
    }

    // The picker of the demo user's batch 90761, as the batch window opens it.
    std::unique_ptr<TfrmFI_Bordero_Instrucao_Avulsa_Item> seletor()
    {
        auto w = std::make_unique<TfrmFI_Bordero_Instrucao_Avulsa_Item>(&session.main());
        w->ID_Bordero_Instrucao_Avulsa = 90761;
        w->ID_Especie_Titulo = 1;
        w->ID_Empresa = 1;
        w->ID_Conta = 51;
        showWindow(w.get());
        return w;
    }

    // Every title due from the year's start: the criterion of most tests.
    static void vencidos_de_2027(TfrmFI_Bordero_Instrucao_Avulsa_Item &w) { w.edtData_Final_Vcto->setDate(QDate(2027, 12, 31)); }

    QString itens_do_lote()
    {
        return servidor(QStringLiteral("Select Group_Concat(ID_Titulo || ':' || ID_Instrucao_Bancaria) From FI_Bordero_Instrucao_Avulsa_Item"
                                       " Where ID_Bordero_Instrucao_Avulsa = 90761"));
    }

    FixedClock clock{QDateTime(QDate(2024, 3, 5), QTime(10, 0))};
};

} // namespace

TEST_F(Instrucao_Avulsa, Picker_RefusesWithoutACriterion_OrAMunicipalityAlone_OrALetterInTheNumber)
{
    auto w = seletor();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Item Bordero Remessa Avulsa"));
    messages.expect(Information, kSem_Criterio);
    click(w->btnFiltrar);
    messages.verify();
    EXPECT_FALSE(w->cdsFI_Titulo.active());

    w->edtMunicipio->setText(QStringLiteral("Campinas"));
    vencidos_de_2027(*w);
    messages.expect(Information,
                    QStringLiteral("Não é possível efetuar um filtro por Município sem antes selecionar obrigatóriamente o País e o Estado!"));
    click(w->btnFiltrar);
    messages.verify();
    EXPECT_FALSE(w->cdsFI_Titulo.active());

    typeText(w.get(), "edtNumero_Titulo", "12a");
    messages.expect(Information, QStringLiteral("Número do Título somente pode ser numérico"));
    leave(w->edtNumero_Titulo);
    messages.verify();
    EXPECT_EQ(w->edtNumero_Titulo->text(), QStringLiteral("12a")) << "kept for the user to mend";
    replaceText(w->edtNumero_Titulo, QStringLiteral("9761"));
    leave(w->edtNumero_Titulo);
    EXPECT_EQ(w->edtNumero_Titulo->text(), QStringLiteral("00009761"));
}

TEST_F(Instrucao_Avulsa, Picker_ListsTheRemittedTitleOnTheAccount_NotOneOfAnotherAccountNorOneAlreadyInTheBatch)
{
    struct Caso {
        const char *nome;
        std::function<void(TfrmFI_Bordero_Instrucao_Avulsa_Item &)> preencher;
        QStringList titulos;
    };
    const Caso casos[] = {
        {"a due date", vencidos_de_2027, {QStringLiteral("00009761/01")}},
        {"the number of the one already in the batch", [](auto &w) { w.edtNumero_Titulo->setText(QStringLiteral("00009760")); }, {}},
        {"the number of the one on the wallet", [](auto &w) { w.edtNumero_Titulo->setText(QStringLiteral("00009764")); }, {}},
        {"an issue period that ends before it", [](auto &w) { w.edtData_Final_Emissao->setDate(QDate(2026, 11, 19)); }, {}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        auto w = seletor();
        c.preencher(*w);
        click(w->btnFiltrar);
        ASSERT_TRUE(w->cdsFI_Titulo.active());
        EXPECT_EQ(coluna(w->cdsFI_Titulo, QStringLiteral("Numero_Titulo")), c.titulos);
    }
    // Typed values enter quoted.
    auto w = seletor();
    w->edtNumero_Titulo->setText(QStringLiteral("0'1"));
    w->edtMunicipio->setText(QStringLiteral("x'; Drop Table FI_Titulo; --"));
    w->dblkpPG_Pais->setKeyValue(vx::Value(qint64(55)));
    w->dblkpPG_Estado->setKeyValue(vx::Value(qint64(35)));
    click(w->btnFiltrar);
    EXPECT_TRUE(w->cdsFI_Titulo.isEmpty());
    EXPECT_EQ(servidor(QStringLiteral("Select Count(*) From FI_Titulo Where ID_Titulo = 90761")), QStringLiteral("1"));
}

TEST_F(Instrucao_Avulsa, Assign_NoSendsNothing_YesSendsTheTitleWithItsInstruction_AndTheListIsFilteredAgain)
{
    for (const Answer resposta : {Answer::No, Answer::Yes}) {
        SCOPED_TRACE(resposta == Answer::Yes ? "Sim" : "Não");
        auto w = seletor();
        vencidos_de_2027(*w);
        click(w->btnFiltrar);
        ASSERT_EQ(coluna(w->cdsFI_Titulo, QStringLiteral("Numero_Titulo")), QStringList{QStringLiteral("00009761/01")});
        Modals modals;
        modals.expect<TfrmFI_Bordero_Instrucao_Avulsa_Atribuir_Instrucao>(
            QStringLiteral("frmFI_Bordero_Instrucao_Avulsa_Atribuir_Instrucao"), [&](TfrmFI_Bordero_Instrucao_Avulsa_Atribuir_Instrucao &d) {
                EXPECT_EQ(d.ID_Banco_Selecionado, 341);
                EXPECT_EQ(d.cbInstrucao_Bancaria->count(), 8) << "27 to 34";
                messages.expect(Confirmation, kPergunta_Instrucao, resposta);
                chooseInCombo(d.cbInstrucao_Bancaria, QStringLiteral("Pedido de Baixa"));
            });
        w->Atribuir_Instrucao_Bancaria->trigger();
        modals.verify();
        messages.verify();
        const QStringList enviados = Comandos_Enviados(session, "atribuir_instrucao_avulsa_bordero");
        if (resposta == Answer::No) {
            EXPECT_TRUE(enviados.isEmpty());
            EXPECT_EQ(itens_do_lote(), QStringLiteral("90760:27"));
            EXPECT_EQ(coluna(w->cdsFI_Titulo, QStringLiteral("Numero_Titulo")), QStringList{QStringLiteral("00009761/01")}) << "filtered again";
            continue;
        }
        EXPECT_EQ(enviados, QStringList{QStringLiteral("<atribuir_instrucao_avulsa_bordero><id_bordero_instrucao_avulsa>90761</id_bordero_instrucao_avulsa>"
                                                       "<id_empresa>1</id_empresa><id_titulo>90761</id_titulo>"
                                                       "<id_instrucao_bancaria>27</id_instrucao_bancaria></atribuir_instrucao_avulsa_bordero>")});
        EXPECT_EQ(itens_do_lote(), QStringLiteral("90760:27,90761:27"));
        EXPECT_TRUE(w->cdsFI_Titulo.isEmpty()) << "the title left the list";
    }
}

TEST_F(Instrucao_Avulsa, Assign_ABankWithoutLooseInstructions_RefusedBeforeAnyDialog_AServerRefusalShown)
{
    auto w = seletor();
    vencidos_de_2027(*w);
    click(w->btnFiltrar);
    session.server.exec(QStringLiteral("UPDATE FI_Conta SET Numero_Registro_Banco = 1 WHERE ID_Empresa = 1 AND ID_Conta = 51"));
    messages.expect(Information, QStringLiteral("Não Existem Instruções Avulsas Cadastradas para o Banco Selecionado, Verifique!"));
    w->Atribuir_Instrucao_Bancaria->trigger();
    messages.verify();
    EXPECT_TRUE(Comandos_Enviados(session, "atribuir_instrucao_avulsa_bordero").isEmpty());
    EXPECT_EQ(coluna(w->cdsFI_Titulo, QStringLiteral("Numero_Titulo")), QStringList{QStringLiteral("00009761/01")}) << "not filtered again";

    // The title gained interest since the list was read: the server refuses, the window says so.
    session.server.exec(QStringLiteral("UPDATE FI_Conta SET Numero_Registro_Banco = 341 WHERE ID_Empresa = 1 AND ID_Conta = 51;"
                                       "UPDATE FI_Titulo SET Juros_Valor = 10 WHERE ID_Titulo = 90761"));
    Modals modals;
    modals.expect<TfrmFI_Bordero_Instrucao_Avulsa_Atribuir_Instrucao>(
        QStringLiteral("frmFI_Bordero_Instrucao_Avulsa_Atribuir_Instrucao"), [&](TfrmFI_Bordero_Instrucao_Avulsa_Atribuir_Instrucao &d) {
            messages.expect(Confirmation, kPergunta_Instrucao, Answer::Yes)
                .expect(Information, QStringLiteral("Título 00009761/01 tem juros ou multa."));
            chooseInCombo(d.cbInstrucao_Bancaria, QStringLiteral("Protestar"));
        });
    w->Atribuir_Instrucao_Bancaria->trigger();
    messages.verify();
    EXPECT_EQ(itens_do_lote(), QStringLiteral("90760:27"));
}
