// The registers of a movement's statuses, types and kinds of line, of a title's species and
// statuses, and of the funding requests'
// statuses: each opened by its class name over its table; a new row whose code exists is refused
// with its own message and nothing is saved, an empty code is a missing required field, an
// alteration of the description and a new code are saved.

#include "client/finance/UfrmFI_Codigos_Movimento.h"
#include "client/finance/UfrmFI_Status_Solicitacao_Verba.h"
#include "client/finance/UfrmFI_Status_Solicitacao_Verba_Item.h"
#include "client/shell/tests/RegistroTeste.h"

#include "platform/widgets/DataControls.h"
#include "platform/widgets/WindowRegistry.h"

using namespace vx::test;

namespace {

// Two rows for each register. The higher code of each pair is the one kMembros gives as existing,
// and its new code lies above both, so it is free when the test inserts it.
const QString kCodigosMovimento = QStringLiteral(R"(
INSERT INTO FI_Status_Movimento (ID_Status_Movimento, Descr_Status_Movimento) VALUES (1, 'Não Finalizado'), (2, 'Finalizado');
INSERT INTO FI_Tipo_Movimento (ID_Tipo_Movimento, Descr_Tipo_Movimento) VALUES (4, 'Baixa Manual'), (6, 'Tesouraria');
INSERT INTO FI_Tipo_Movimento_Item (ID_Tipo_Movimento_Item, Descr_Resu_Tipo_Movimento_Item, Descr_Tipo_Movimento_Item) VALUES
  (4, 'Baixa CR', 'Baixa de Títulos à Receber'), (13, 'Aviso Créd.', 'Inclusão de Aviso de Crédito');
INSERT INTO FI_Status_Solicitacao_Verba (ID_Status_Solicitacao_Verba, Descr_Status_Solicitacao_Verba) VALUES (1, 'Aberta'), (3, 'Aprovada');
INSERT INTO FI_Especie_Titulo (ID_Especie_Titulo, Descr_Especie_Titulo) VALUES (1, 'Duplicatas a Receber'), (5, 'Títulos a Pagar');
INSERT INTO FI_Status_Solicitacao_Verba_Item (ID_Status_Sol_Verba_Item, Descr_Status_Sol_Verba_Item) VALUES (1, 'Ativo'), (2, 'Cancelado');
INSERT INTO FI_Status_Titulo (ID_Status_Titulo, Descr_Status_Titulo) VALUES (1, 'Ativo'), (3, 'Liquidado');
)");

class CodigosMovimento : public RegistroTeste {
protected:
    CodigosMovimento() : RegistroTeste(kCodigosMovimento)
    {
        // One permission for each window in kMembros. The names mostly match the tables, but the
        // species register asks for FI_Especie_do_Titulo while its table is FI_Especie_Titulo.
        session.server.grant({QStringLiteral("FI_Status_Movimento"), QStringLiteral("FI_Tipo_Movimento"), QStringLiteral("FI_Tipo_Movimento_Item"),
                              QStringLiteral("FI_Status_Solicitacao_Verba"), QStringLiteral("FI_Especie_do_Titulo"), QStringLiteral("FI_Status_Titulo"),
                              QStringLiteral("FI_Status_Solicitacao_Verba_Item")});
    }
};

// One register under test: the class name it is opened by, what it must show, and the table and
// columns from which the test builds its SQL and the name of the description control.
struct Membro {
    // titulo, like mensagem below, holds accented text and is read as UTF-8; the other names are
    // plain ASCII and go through fromLatin1.
    const char *classe, *titulo, *tabela, *codigo, *descricao;
    // Kept as text because they are typed into the code box, and then placed unquoted in the SQL
    // as numbers.
    const char *existente, *novo; // a code of the fixture, a new one
    const char *mensagem;
};

// A register added here also needs its rows in kCodigosMovimento, with the existing code among
// them, and its permission in the fixture.
const Membro kMembros[] = {
    {"TfrmFI_Status_Movimento", "Cadastro de Status do Movimento", "FI_Status_Movimento", "ID_Status_Movimento", "Descr_Status_Movimento",
     "2", "3", "Status já cadastrado !!!"},
    {"TfrmFI_Tipo_Movimento", "Cadastro de Tipo de Movimento", "FI_Tipo_Movimento", "ID_Tipo_Movimento", "Descr_Tipo_Movimento", "6", "7",
     "Tipo já cadastrado !!!"},
    {"TfrmFI_Tipo_Movimento_Item", "Cadastro de Item do Tipo do Movimento", "FI_Tipo_Movimento_Item", "ID_Tipo_Movimento_Item",
     "Descr_Tipo_Movimento_Item", "13", "14", "Item já cadastrado !!!"},
    {"TfrmFI_Status_Solicitacao_Verba", "Cadastro de Status Solicitação de Verba", "FI_Status_Solicitacao_Verba", "ID_Status_Solicitacao_Verba",
     "Descr_Status_Solicitacao_Verba", "3", "4", "Status já cadastrado !!!"},
    {"TfrmFI_Especie_Titulo", "Cadastro de Espécie de Títulos", "FI_Especie_Titulo", "ID_Especie_Titulo", "Descr_Especie_Titulo", "5", "9",
     "Espécie já cadastrado !!!"},
    {"TfrmFI_Status_Titulo", "Cadastro dos Status do Título", "FI_Status_Titulo", "ID_Status_Titulo", "Descr_Status_Titulo", "3", "6",
     "Status já cadastrado !!!"},
    {"TfrmFI_Status_Solicitacao_Verba_Item", "Cadastro de Status dos Itens da Solicitação de Verba", "FI_Status_Solicitacao_Verba_Item",
     "ID_Status_Sol_Verba_Item", "Descr_Status_Sol_Verba_Item", "2", "3", "Status já cadastrado !!!"},
};

} // namespace

// The steps share one open window and build on each other: the insertion refused for its code is
// the same one that is later refused for an empty code and finally saved under the new code.
TEST_F(CodigosMovimento, ExistingCodeRefusedWithItsMessage_EmptyCodeRequired_AlterationAndNewCodeSaved)
{
    for (const Membro &m : kMembros) {
        // Names the register in a failure message, since the same lines run for all of them.
        SCOPED_TRACE(m.classe);
        // The control is named after its field, for example dbedtDescr_Status_Movimento.
        const QString descricao = QStringLiteral("dbedt") + QString::fromLatin1(m.descricao);
        const QString contar = QStringLiteral("SELECT COUNT(*) FROM %1").arg(QString::fromLatin1(m.tabela));
        const QString antes = servidor(contar);
        // Opened by class name but handled through the base type, which supplies the code box, the
        // editing state and the default select used here.
        abrirRegistrada<TfrmCE_Cadastro_Codigo>(m.classe, [&](TfrmCE_Cadastro_Codigo &w) {
            EXPECT_EQ(w.windowTitle(), QString::fromUtf8(m.titulo));
            EXPECT_EQ(w.Sentenca_SQL_Padrao, QStringLiteral("Select * From %1").arg(QString::fromLatin1(m.tabela)));

            click(&w, "btnIncluir");
            EXPECT_EQ(w.focusWidget(), w.edtCodigo) << "include starts at the code";
            typeText(w.edtCodigo, QString::fromLatin1(m.existente));
            typeText(&w, descricao, QStringLiteral("Repetido"));
            messages.expect(Information, QString::fromUtf8(m.mensagem));
            click(&w, "btnconfirmar");
            messages.verify();
            EXPECT_TRUE(w.Editando()) << "nothing saved, still inserting";

            // Only the code is emptied. The description keeps "Repetido", so the code is the one
            // required field missing and the message has to name it.
            replaceText(w.edtCodigo, QString());
            messages.expect(Information, "Todos os campos obrigatórios devem ser preenchidos.\rPreencha o campo Código antes de prosseguir");
            click(&w, "btnconfirmar");
            messages.verify();

            // The row saved here still has "Repetido" as its description, which matters for the
            // last check of the loop.
            typeText(w.edtCodigo, QString::fromLatin1(m.novo));
            click(&w, "btnconfirmar");
            EXPECT_FALSE(w.Editando());

            // Altering the description of an existing code is not counted.
            click(&w, "btnPrimeiro");
            click(&w, "btnAlterar");
            // Which row comes first does not matter: the check after closing looks for one
            // "Revisto" anywhere in the table.
            replaceText(&w, descricao, QStringLiteral("Revisto"));
            click(&w, "btnconfirmar");
            EXPECT_FALSE(w.Editando());
        });
        // Measured against the count taken before the window opened: two refused confirmations and
        // one alteration must add nothing, so two rows become three.
        EXPECT_EQ(servidor(contar).toInt(), antes.toInt() + 1) << "only the new code";
        EXPECT_EQ(servidor(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = %3")
                               .arg(QString::fromLatin1(m.tabela), QString::fromLatin1(m.codigo), QString::fromLatin1(m.novo))),
                  QStringLiteral("1"));
        EXPECT_EQ(servidor(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = 'Revisto'").arg(QString::fromLatin1(m.tabela), QString::fromLatin1(m.descricao))),
                  QStringLiteral("1"));
        // The code has to be part of the condition, because the new row legitimately carries
        // "Repetido"; only the existing code must not have it.
        EXPECT_EQ(servidor(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = 'Repetido' AND %3 = %4")
                               .arg(QString::fromLatin1(m.tabela), QString::fromLatin1(m.descricao), QString::fromLatin1(m.codigo),
                                    QString::fromLatin1(m.existente))),
                  QStringLiteral("0"))
            << "the existing code keeps its row";
    }
}
