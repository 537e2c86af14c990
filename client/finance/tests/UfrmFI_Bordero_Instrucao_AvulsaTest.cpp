// The loose-instruction batches' windows: the batch search (no criterion refused, the account
// alone none, a title only by number and parcel together, whole-day periods) and what the server
// finds with its select; the instruction dialog (the bank's loose instructions only, "Não" takes
// none).

#include "client/finance/UfrmFI_Bordero_Instrucao_Avulsa_Atribuir_Instrucao.h"
#include "client/finance/UfrmProcura_FI_Bordero_Instrucao_Avulsa.h"
#include "client/shell/Abrir_Tabela.h"
#include "client/shell/tests/RegistroTeste.h"
#include "client/stock/tests/JanelaSubstituta.h"

#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DBLookupComboBox.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

using namespace vx::test;

namespace {

// Loose batches of company 1 on the bank account 8: 3 awaits sending (title 00000123/01), 4 was
// sent with 00000124/01, 5 was cancelled on 05/03/2024 in the evening, 6 on the next day; 7 is
// of company 2.
const char *const kLotes = R"(
INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade, Entidade_Ativa) VALUES (1, 'Usuário de Teste', 'teste', 'S');
INSERT INTO PG_Empresa_Grupo (ID_Empresa_Grupo, Descricao_Empresa_Grupo) VALUES (1, 'Grupo');
INSERT INTO PG_Empresa (ID_Empresa, Nome_Fantasia_Empresa, ID_Empresa_Grupo) VALUES (1, 'Matriz', 1), (2, 'Filial', 1);
INSERT INTO FI_Status_Bordero_Instr_Avulsa (ID_Status_Bordero_Instr_Avulsa, Descr_Status_Bordero_InstrAvulsa) VALUES (1, 'Aguardando Envio'),
  (2, 'Remetido'), (3, 'Cancelado');
INSERT INTO FI_Especie_Titulo (ID_Especie_Titulo, Descr_Especie_Titulo) VALUES (1, 'Duplicatas');
INSERT INTO FI_Conta_Grupo (ID_Conta_Grupo, Descr_Conta_Grupo) VALUES (2, 'Cobrança');
INSERT INTO FI_Conta (ID_Empresa, ID_Conta, Descr_Conta, ID_Conta_Grupo) VALUES (1, 8, 'Itaú Cobrança', 2), (1, 9, 'Outro Banco', 2),
  (2, 8, 'Itaú da Filial', 2);
INSERT INTO FI_Titulo (ID_Titulo, ID_Empresa, ID_Especie_Titulo, FI_Numero_Titulo, FI_Parcela_Titulo, ID_Status_Titulo, Titulo_Valor,
  Titulo_Saldo) VALUES (40, 1, 1, '00000123', '01', 1, 100, 100), (41, 1, 1, '00000124', '01', 1, 100, 100);
INSERT INTO FI_Bordero_Instrucao_Avulsa (ID_Bordero_Instrucao_Avulsa, ID_Empresa, ID_Conta, ID_Status_Bordero_Instr_Avulsa, ID_Especie_Titulo,
  Data_Inclusao, Data_Cancelamento) VALUES (3, 1, 8, 1, 1, '2024-03-01 09:00:00', NULL), (4, 1, 9, 2, 1, '2024-03-01 10:00:00', NULL),
  (5, 1, 8, 3, 1, '2024-03-02 09:00:00', '2024-03-05 18:30:00'), (6, 1, 8, 3, 1, '2024-03-02 10:00:00', '2024-03-06 08:00:00'),
  (7, 2, 8, 1, 1, '2024-03-01 09:00:00', NULL);
INSERT INTO FI_Banco (Numero_Registro_Banco, Nome_Fantasia_Banco) VALUES (341, 'Itaú'), (1, 'Banco do Brasil');
INSERT INTO FI_Tipo_Instrucao_Bancaria (ID_Tipo_Instrucao_Bancaria, Descr_Tipo_Instrucao_Bancaria) VALUES (1, 'Remessa'), (2, 'Retorno');
INSERT INTO FI_Instrucao_Bancaria (ID_Instrucao_Bancaria, ID_Tipo_Instrucao_Bancaria, Descr_Instrucao_Bancaria) VALUES
  (1, 1, 'Entrada de Títulos'), (27, 1, 'Pedido de Baixa'), (30, 1, 'Alteração de Vencimento'), (35, 1, 'Outra');
INSERT INTO FI_Banco_Instrucao_Bancaria (ID_Instrucao_Bancaria, Numero_Registro_Banco, Codigo_Instrucao_no_Banco) VALUES
  (1, 341, '01'), (27, 341, '02'), (30, 341, '06'), (35, 341, '99'), (1, 1, '01');
INSERT INTO FI_Bordero_Instrucao_Avulsa_Item (ID_Bordero_Instrucao_Avulsa, ID_Bordero_Instrucao_Avulsa_Item, ID_Empresa, ID_Titulo,
  ID_Instrucao_Bancaria) VALUES (3, 1, 1, 40, 27), (4, 1, 1, 41, 27);
)";

// Each test starts from the kLotes rows, which the base class receives as its setup script.
// Company 2 and its batch 7 are there to be left out: a search made from company 1 must not return
// them, whatever criterion is typed.
class Procura_Bordero_Instrucao_Avulsa : public RegistroTeste {
protected:
    Procura_Bordero_Instrucao_Avulsa() : RegistroTeste(QString::fromUtf8(kLotes)) {}

    std::unique_ptr<TfrmProcura_FI_Bordero_Instrucao_Avulsa> procura()
    {
        // The right is granted before the window is created, so each window from this helper opens
        // with it already in place.
        session.server.grant({QStringLiteral("FI_Bordero_Instrucao_Avulsa")});
        return abrir<TfrmProcura_FI_Bordero_Instrucao_Avulsa>();
    }

    // The batches the server finds with the search's select.
    QStringList encontrados(const QString &sentenca)
    {
        // The select is run as the window wrote it, with only an order appended. This needs a
        // sentence that has no Order By of its own and that gives the batch table the alias A. The
        // fixed order lets the ids be compared as a plain list.
        vx::ClientDataSet cds(QStringLiteral("cdsProcura"));
        Abrir_Tabela(cds, QStringLiteral("SFI"), QStringLiteral("dspFI_Bordero_Instrucao_Avulsa"),
                     sentenca + QStringLiteral("  Order By A.ID_Bordero_Instrucao_Avulsa"));
        return coluna(cds, QStringLiteral("ID_Bordero_Instrucao_Avulsa"));
    }
};

} // namespace

TEST_F(Procura_Bordero_Instrucao_Avulsa, NothingGiven_OrTheAccountAlone_IsRefused_TheWindowStays)
{
    // Zero stands for no account chosen. With 8 the account is shown in the edits and the search
    // is still refused, so an account can narrow other criteria but does not count as one.
    for (const qint64 conta : {qint64(0), qint64(8)}) {
        SCOPED_TRACE(conta);
        auto w = procura();
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Procura Bordero Instruição Avulsa"));
        // Assigning the id does not touch the edits; Atualiza_Edits looks up the account and its
        // group and fills both, or leaves them empty for 0.
        w->ID_Conta_Selecionada = conta;
        w->Atualiza_Edits();
        EXPECT_EQ(w->edtConta->text(), conta ? QStringLiteral("Itaú Cobrança") : QString());
        EXPECT_EQ(w->edtGrupo->text(), conta ? QStringLiteral("Cobrança") : QString());
        // The message is announced before the click because it appears while the click is being
        // handled; verify then confirms that it came.
        messages.expect(Information, QStringLiteral("Deve Informar Algum Critério de Seleção!"));
        click(w->btnFiltrar);
        messages.verify();
        // A refused search leaves the window open and the filter empty, and an empty filter is
        // what a caller reads as nothing chosen.
        EXPECT_TRUE(w->isVisible());
        EXPECT_TRUE(w->sSQL_Filtro.isEmpty());
    }
}

TEST_F(Procura_Bordero_Instrucao_Avulsa, WhatTheServerFinds)
{
    struct Caso {
        const char *nome;
        std::function<void(TfrmProcura_FI_Bordero_Instrucao_Avulsa &)> preencher;
        QStringList lotes;
    };
    // A parcel alone is accepted as a criterion but adds no condition: batches 5 and 6 have no
    // items and are still found. The end date of 05/03 covers that whole day, so batch 5,
    // cancelled at 18:30, is in and batch 6, cancelled at 08:00 on the 6th, is out. Batches 3 and
    // 4 have no cancellation date and drop out as well.
    const Caso casos[] = {
        {"only a parcel: every batch of the company", [](auto &w) { w.edtParcela_Titulo->setText(QStringLiteral("1")); },
         {QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6")}},
        {"a title by number and parcel",
         [](auto &w) {
             // The number and parcel are typed short and must match the stored 00000124 and 01.
             // Both titles have parcel 01, so it is the number that separates batch 4 from batch
             // 3.
             w.edtNumero_Titulo->setText(QStringLiteral("124"));
             w.edtParcela_Titulo->setText(QStringLiteral("1"));
         },
         {QStringLiteral("4")}},
        {"only a cancellation end date: up to that day's end",
         [](auto &w) { w.dteCancelamento_Final->setDate(QDate(2024, 3, 5)); }, {QStringLiteral("5")}},
        {"the status and the account",
         [](auto &w) {
             // Status 3 on account 8 fits batches 5 and 6 alike; the start date below decides
             // between them.
             w.cboStatus->setKeyValue(vx::Value(qint64(3)));
             w.ID_Conta_Selecionada = 8;
             // The period starts at the beginning of the day: 08:00 on the 6th is inside it, 18:30
             // on the 5th is not.
             w.dteCancelamento_Inicial->setDate(QDate(2024, 3, 6));
         },
         {QStringLiteral("6")}},
        {"the batch number", [](auto &w) { w.edtID_Bordero->setText(QStringLiteral(" 7 ")); }, {}},
    };
    // Every case gets a new window, so that no criterion is carried over from the case before. The
    // trace names the case in a failure.
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        auto w = procura();
        c.preencher(*w);
        click(w->btnFiltrar);
        // An empty filter would make the server query below meaningless, so the test stops here
        // instead of going on.
        ASSERT_FALSE(w->sSQL_Filtro.isEmpty());
        // The company condition is present in every case. It is why batch 7, asked for by its own
        // number, gives an empty list.
        EXPECT_TRUE(w->sSQL_Filtro.contains(QStringLiteral("Where A.ID_Empresa = 1"))) << w->sSQL_Filtro.toStdString();
        EXPECT_EQ(encontrados(w->sSQL_Filtro), c.lotes) << w->sSQL_Filtro.toStdString();
        // The filter must also be readable as a property by name, since openers that know the
        // window only as a QWidget fetch it that way.
        EXPECT_EQ(w->property("sSQL_Filtro").toString(), w->sSQL_Filtro);
    }
}

TEST_F(Procura_Bordero_Instrucao_Avulsa, InstructionDialog_TheBanksLooseOnes_NoTakesNone_YesTheChosen)
{
    session.server.grant({QStringLiteral("FI_Bordero_Instrucao_Avulsa")});
    // Bank 1 has instruction 1 alone, which does not count. Bank 341 has 1, 27, 30 and 35, of
    // which only 27 and 30 count, giving 2.
    EXPECT_EQ(TfrmFI_Bordero_Instrucao_Avulsa_Atribuir_Instrucao::Quantidade_Instrucoes_Avulsas(1), 0) << "only the entry instruction";
    EXPECT_EQ(TfrmFI_Bordero_Instrucao_Avulsa_Atribuir_Instrucao::Quantidade_Instrucoes_Avulsas(341), 2);
    for (const Answer resposta : {Answer::No, Answer::Yes}) {
        auto w = std::make_unique<TfrmFI_Bordero_Instrucao_Avulsa_Atribuir_Instrucao>(&session.main());
        // The bank is set before the window is shown, and the list is read only afterwards.
        w->ID_Banco_Selecionado = 341;
        showWindow(w.get());
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Atribuir Instrução Bancária Avulsa"));
        QStringList entradas;
        for (int i = 0; i < w->cbInstrucao_Bancaria->count(); ++i)
            entradas << w->cbInstrucao_Bancaria->itemText(i);
        // Sorting keeps the check on which instructions are offered, not on the order the combo
        // box gives them.
        entradas.sort();
        EXPECT_EQ(entradas, (QStringList{QStringLiteral("Alteração de Vencimento"), QStringLiteral("Pedido de Baixa")}));
        // The entry is found by its text, so the test does not depend on its position. The
        // selection handler is then called directly with that index.
        const int baixa = w->cbInstrucao_Bancaria->findText(QStringLiteral("Pedido de Baixa"));
        messages.expect(Confirmation, QStringLiteral("Deseja Adicionar Esta Instrução Avulsa ao Título?"), resposta);
        w->cbInstrucao_BancariaSelect(baixa);
        messages.verify();
        EXPECT_FALSE(w->isVisible()) << "closed either way";
        // Zero means no instruction taken, so the opener can tell a "Não" from a choice even
        // though the window closes in both cases.
        EXPECT_EQ(w->ID_Instrucao_Bancaria_Selecionada, resposta == Answer::Yes ? 27 : 0);
    }
}

TEST_F(Procura_Bordero_Instrucao_Avulsa, Account_TheTwoStepSearch_ShownWithItsGroup_NoFilterLeavesItAsItWas)
{
    auto w = procura();
    // These take the place of the two search windows under their class names, so the test can play
    // the user's part in each through properties alone.
    JanelaSubstituta busca(QStringLiteral("TfrmProcuraFI_Conta")), arvore(QStringLiteral("TfrmProcura_Conta_Arvore"));
    // Both rounds use the same window and their order matters: the first chooses account 8, and
    // the second gives up the search and must find that choice untouched.
    for (const bool filtrou : {true, false}) {
        SCOPED_TRACE(filtrou);
        Modals modals;
        modals.expect(QStringLiteral("TfrmProcuraFI_Conta"), [&](QWidget &c) {
            // The flag has to be set by the opener before the search window is shown, as it is
            // read here while that window is open.
            EXPECT_TRUE(c.property("Grupo_Criacao_Bordero").toBool());
            c.setProperty("sSQL_Filtro", filtrou ? QStringLiteral("Select * From FI_Conta") : QString());
        });
        // The second step is expected only when the first returned a filter; with an empty one the
        // search ends there.
        if (filtrou)
            modals.expect(QStringLiteral("TfrmProcura_Conta_Arvore"), [](QWidget &a) { a.setProperty("ID_Conta", 8); });
        click(w->btnProcura_Conta);
        modals.verify();
        EXPECT_EQ(w->ID_Conta_Selecionada, 8);
        EXPECT_EQ(w->edtConta->text(), QStringLiteral("Itaú Cobrança"));
        EXPECT_EQ(w->edtGrupo->text(), QStringLiteral("Cobrança"));
    }
    // The account alone would be refused, so a status is added. Cancelled batches on account 8 are
    // 5 and 6, which shows that the account picked through the search reaches the select.
    w->cboStatus->setKeyValue(vx::Value(qint64(3)));
    click(w->btnFiltrar);
    EXPECT_EQ(encontrados(w->sSQL_Filtro), (QStringList{QStringLiteral("5"), QStringLiteral("6")}));
}
