#pragma once
// What the lot reservation tests share: the behaviours of the test's user and windows of other
// areas stood in for by a plain dialog.

#include "platform/widgets/WindowRegistry.h"

#include <QDialog>
#include <QString>

#include <initializer_list>

namespace vx::test {

// The behaviours granted to a user in company 1, as fixture rows.
inline QString comportamentosDoUsuario(int entidade, std::initializer_list<int> ids)
{
    QString sql;
    for (const int id : ids)
        sql += QStringLiteral("INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido) "
                              "VALUES (1, %1, %2, 'S');\n")
                   .arg(entidade)
                   .arg(id);
    return sql;
}

// A window of another area, registered under its class name while it lives.
class SubstitutaDeJanela {
public:
    explicit SubstitutaDeJanela(const QString &classe) : classe_(classe)
    {
        vx::WindowRegistry::instance().add(classe, [classe](QWidget *dono) -> QWidget * {
            auto *janela = new QDialog(dono);
            janela->setObjectName(classe);
            return janela;
        });
    }
    ~SubstitutaDeJanela() { vx::WindowRegistry::instance().remove(classe_); }
    SubstitutaDeJanela(const SubstitutaDeJanela &) = delete;
    SubstitutaDeJanela &operator=(const SubstitutaDeJanela &) = delete;

private:
    QString classe_;
};

} // namespace vx::test
