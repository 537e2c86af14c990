/*
 * Supplies the parts from which an asset query or its filter row is put together. The sum is a
 * correlated subquery to be placed in a larger select, and the lookup is bound to a dataset that
 * the caller owns. A lookup's choice goes through Chave_Lista_Ativo, where an empty one becomes 0,
 * and can then be passed on as the group of the subgroup select.
 */
#include "client/assets/Consultas_Ativo_Fixo.h"

#include "client/shell/Select_Generico.h"

#include "platform/dataset/ClientDataSet.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/WindowRegistry.h"

QString Soma_Movimentos_Ativo(const char *Tipos, const QString &Corte)
{
    // IsNull and the inner select are left open here so that the date condition can still join the
    // Where. The last line closes them and gives the 0 that replaces the Null of a sum over no
    // rows. Tipos goes in as written: "1,2" becomes In (1,2).
    QString sql = QStringLiteral("IsNull((Select Sum(M.Valor_do_Movimento)  From AF_Ativo_Fixo_Movimento M  Where M.ID_Ativo_Fixo = "
                                 "A.ID_Ativo_Fixo    and M.ID_AF_Tipo_Movimento In (%1)")
                      .arg(QLatin1String(Tipos));
    if (!Corte.isEmpty())
        sql += QStringLiteral("    and M.Data_do_Movimento <= ") + Corte;
    return sql + QStringLiteral("), 0)");
}

vx::DBLookupComboBox *Lista_Ativo(vx::FormBuilder &Linha, const QString &Legenda, const QString &Nome, vx::ClientDataSet &ds,
                                  const QString &Chave, const QString &Exibicao)
{
    auto *combo = Linha.field(Legenda, Nome, new vx::DBLookupComboBox);
    combo->setListSource(&ds);
    combo->setLookupField(Chave);
    combo->setLookupDisplay(Exibicao);
    combo->setEmptyText(QStringLiteral(" "));
    return combo;
}

qint64 Chave_Lista_Ativo(const vx::DBLookupComboBox *Lista) { return Lista->keyValue().isNull() ? 0 : Lista->keyValue().toInt(); }

QString Sentenca_SubGrupos_Ativo(qint64 ID_Grupo_Ativo_Fixo)
{
    return QStringLiteral("Select ID_SubGrupo_Ativo_Fixo, Descricao_SubGrupo_Ativo_Fixo  From AF_SubGrupo  Where ID_Grupo_Ativo_Fixo = ")
           + vx::sqlNumber(ID_Grupo_Ativo_Fixo);
}

int Procurar_Produto_Ativo(QWidget *Dono)
{
    // The closing callback writes to this local by reference, so the code relies on open returning
    // only after the window has closed.
    int produto = 0;
    vx::WindowRegistry::instance().open(
        QStringLiteral("TfrmCE_Procura_Produto"), Dono,
        [](QWidget &w) {
            w.setProperty("Procura_Com_Grid", true);
            w.setProperty("Somente_Materiais_Improdutivos", true);
        },
        [&](QWidget &w) { produto = w.property("ID_Produto_Selecionado").toInt(); });
    // A negative id is turned into 0 as well, so callers have a single value for no choice.
    return produto > 0 ? produto : 0;
}

QString Descricao_Produto_Ativo(int ID_Produto)
{
    return Select_Generico_Valor_SCE(QStringLiteral("Select Descricao_Produto  From CE_Produto  Where ID_Produto = ")
                                     + vx::sqlNumber(ID_Produto))
        .trimmed();
}
