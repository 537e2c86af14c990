/*
 * Prepares what the third-party searches start from: the list of types with its lookup, and the
 * SQL condition on representatives. Lista_de_Codigos turns a property into the type list that
 * Preparar_Tipos_Procura_Terceiro takes, where an empty list means all types.
 */
#include "client/registers/Procura_Terceiro.h"

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/UfrmMain.h"

#include "domain/Codes.h"
#include "platform/dataset/ClientDataSet.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/DBLookupComboBox.h"

#include <QStringList>
#include <QVariant>

void Preparar_Tipos_Procura_Terceiro(vx::ClientDataSet &Tipos, vx::DBLookupComboBox *Lookup, const QList<int> &Vetor, int Padrao)
{
    QString sql = QStringLiteral("Select * From PG_Tipo_Terceiro");
    if (!Vetor.isEmpty()) {
        QStringList codigos;
        for (const int codigo : Vetor)
            codigos << vx::sqlNumber(codigo);
        // Codes 1 and 3 give " Where ID_Tipo_Terceiro in (1, 3)".
        sql += QStringLiteral(" Where ID_Tipo_Terceiro in (%1)").arg(codigos.join(QStringLiteral(", ")));
    }
    Reabrir_Tabela(Tipos, sql + QStringLiteral(" Order By ID_Tipo_Terceiro"));
    // Clears the previous choice first, as neither branch below runs when several types are
    // offered and Padrao is 0. The lock goes by the size of Vetor, so a repeated code such as {2,
    // 2} is not locked.
    Lookup->setKeyValue(vx::Value());
    Lookup->setEnabled(Vetor.size() != 1);
    if (Vetor.size() == 1)
        Lookup->setKeyValue(vx::Value(Vetor.first()));
    else if (Padrao > 0)
        Lookup->setKeyValue(vx::Value(Padrao));
}

QString Representantes_Vinculados_Usuario()
{
    return vx::sqlNumberList(frmMain->ID_dos_Representantes_Vinculados_a_Entidade_Atual).value_or(QString());
}

// The first rule that applies wins, so a user with a representative of his own is kept to it even
// when he holds the behaviour that lifts the limit. Callers must tell nullopt (no search) from an
// empty text (no limit).
std::optional<QString> Condicao_Representante_Procura_Terceiro(int Escolhido)
{
    const QString ligado = QStringLiteral(" and Exists (Select 1 From PG_Terceiro_Representante TR"
                                          " Where TR.ID_Terceiro = T.ID_Terceiro and TR.ID_Representante %1)");
    if (Escolhido > 0)
        return ligado.arg(QStringLiteral("= ") + vx::sqlNumber(Escolhido));
    if (frmMain->ID_Representante_Atual > 0)
        return ligado.arg(QStringLiteral("= ") + vx::sqlNumber(frmMain->ID_Representante_Atual));
    const QString vinculados = Representantes_Vinculados_Usuario();
    if (!vinculados.isEmpty())
        return ligado.arg(QStringLiteral("in (%1)").arg(vinculados));
    if (frmMain->Verificar_Comportamento_Entidade(vx::domain::Comportamento::Todos_os_Representantes, false))
        return QString();
    return std::nullopt;
}

// An element that is not a number becomes 0, and a value that cannot be read as a list gives an
// empty one.
QList<int> Lista_de_Codigos(const QVariant &Valor)
{
    QList<int> codigos;
    for (const QVariant &v : Valor.toList())
        codigos << v.toInt();
    return codigos;
}
