// The batch's species and account rules: the layout species offered and preselected per title
// species, the boxes per account group and layout species, the groups remitted without a file.

#include "client/finance/Regras_do_Bordero.h"

#include <gtest/gtest.h>

using namespace regras_bordero;

TEST(Regras_do_Bordero, LayoutSpeciesOfferedAndPreselected)
{
    struct Caso {
        int especie;
        QList<int> oferecidas;
        int preselecionada;
    };
    // Species 5 is the case with a real choice: layouts 3, 5 and 6 are offered and 5, not the
    // first, is preselected. Elsewhere the single layout offered is the one preselected.
    const Caso casos[] = {{1, {1}, 1}, {3, {1}, 1}, {2, {2}, 2}, {5, {3, 5, 6}, 5}, {7, {4}, 4}, {6, {4}, 4}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.especie);
        EXPECT_EQ(Especies_Layout_Oferecidas(c.especie), c.oferecidas);
        EXPECT_EQ(Especie_Layout_Preselecionada(c.especie), c.preselecionada);
    }
}

TEST(Regras_do_Bordero, BoxesByGroupAndLayout_Groups9To11WithoutFileOrBoxes)
{
    struct Caso {
        int grupo, layout;
        bool instrucoes, mensagens, credito, semArquivo;
    };
    // Groups 9 to 11 override the layout: layout 1 shows instructions and messages for group 1 but
    // nothing for group 9. Layout 4 likewise shows both boxes for group 12 and none for group 11.
    const Caso casos[] = {
        {1, 1, true, true, false, false},   {2, 3, true, false, true, false},   {1, 5, false, false, false, false},
        {2, 6, false, false, false, false}, {10, 3, false, false, false, true}, {9, 1, false, false, false, true},
        {11, 4, false, false, false, true}, {12, 4, true, true, false, false},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(QStringLiteral("grupo %1, layout %2").arg(c.grupo).arg(c.layout).toStdString());
        const Quadros q = Quadros_Visiveis(c.grupo, c.layout);
        EXPECT_EQ(q.Instrucoes, c.instrucoes);
        EXPECT_EQ(q.Mensagens, c.mensagens);
        EXPECT_EQ(q.Conta_Credito, c.credito);
        // Takes the group alone; the layout has no say in whether a file is made.
        EXPECT_EQ(Conta_sem_Arquivo(c.grupo), c.semArquivo);
    }
}
