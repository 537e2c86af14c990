/*
 * Returns select texts for the caller to run, and converts between a stored priority number and
 * the position of its entry in a combo. The priority functions depend on one another: the list
 * must be filled first, and showing a stored number relies on the entries being numbered from 1
 * without gaps.
 */
#include "client/assets/Chamados_Tecnicos.h"

#include "client/shell/UfrmMain.h"

#include "platform/format/SqlValue.h"

#include <QComboBox>

QString Sentenca_Tipos_Solicitacao()
{
    return QStringLiteral("Select ID_IT_Tipo_Solicitacao, Descr_IT_Tipo_Solicitacao  From IT_Tipo_Solicitacao  Order By Descr_IT_Tipo_Solicitacao");
}

QString Sentenca_Categorias_Solicitacao(int ID_IT_Tipo_Solicitacao)
{
    return QStringLiteral("Select ID_IT_Tipo_Solicitacao, ID_IT_Tipo_Solicitacao_Item, Descr_IT_Tipo_Solicitacao_Item  From IT_Tipo_Solicitacao_Item"
                          "  Where ID_IT_Tipo_Solicitacao = ")
           + vx::sqlNumber(ID_IT_Tipo_Solicitacao) + QStringLiteral("  Order By Descr_IT_Tipo_Solicitacao_Item");
}

QString Sentenca_Equipe_TI()
{
    // The two tables have no join of their own, so the Or has to stay inside its parentheses;
    // outside them it would escape the company and active conditions.
    return QStringLiteral("Select A.ID_Entidade, A.Descricao_Entidade  From CA_Entidade A, PG_Parametro B  Where B.ID_Empresa = ")
           + vx::sqlNumber(frmMain->Empresa_Atual)
           + QStringLiteral("    and A.Entidade_Ativa = 'S'    and (A.ID_Entidade = B.ID_RespSist_Desenv or A.ID_Entidade_Pai = B.ID_RespSist_Desenv)"
                            "  Order By A.Descricao_Entidade");
}

QString Sentenca_Usuarios_Ativos(int ID_Entidade)
{
    // The Where is present in any case, so the optional condition can start with its own "and".
    QString sql = QStringLiteral("Select ID_Entidade, Descricao_Entidade  From CA_Entidade  Where Entidade_Ativa = 'S'");
    if (ID_Entidade > 0)
        sql += QStringLiteral("    and ID_Entidade = ") + vx::sqlNumber(ID_Entidade);
    return sql + QStringLiteral("  Order By Descricao_Entidade");
}

void Preencher_Prioridades(QComboBox *Lista)
{
    Lista->clear();
    Lista->addItems({QStringLiteral("1 - Baixa"), QStringLiteral("2 - Média"), QStringLiteral("3 - Normal"), QStringLiteral("4 - Alta"),
                     QStringLiteral("5 - Urgente")});
    // Qt selects the first entry when items are added to an empty combo, so the selection is
    // removed afterwards.
    Lista->setCurrentIndex(-1);
}

void Mostrar_Prioridade(QComboBox *Lista, int Prioridade)
{
    // Entry n sits at index n - 1: 3 selects index 2, while 0 or 6 selects nothing.
    Lista->setCurrentIndex(Prioridade >= 1 && Prioridade <= Lista->count() ? Prioridade - 1 : -1);
}

// Reads the number before the first space: "4 - Alta" gives 4.
int Prioridade_Escolhida(const QComboBox *Lista) { return Lista->currentIndex() < 0 ? 0 : Lista->currentText().section(QLatin1Char(' '), 0, 0).toInt(); }
