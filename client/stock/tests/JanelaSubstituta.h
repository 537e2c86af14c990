#pragma once
// What the stock window tests share: a stand-in for a window opened by name, and the
// behaviours granted to the test's user.

#include "platform/widgets/WindowRegistry.h"

#include <QDialog>
#include <QString>

#include <initializer_list>

namespace vx::test {

// A plain dialog registered under a window's class name for one test, so that the properties
// an opener sets can be read in the modal script; the name is unregistered afterwards. The
// dialog's object name is the class name unless one is given.
class JanelaSubstituta {
public:
    explicit JanelaSubstituta(const QString &classe, const QString &nome = {}) : classe_(classe)
    {
        vx::WindowRegistry::instance().add(classe, [objeto = nome.isEmpty() ? classe : nome](QWidget *dono) -> QWidget * {
            auto *janela = new QDialog(dono);
            janela->setObjectName(objeto);
            return janela;
        });
    }
    ~JanelaSubstituta() { vx::WindowRegistry::instance().remove(classe_); }
    JanelaSubstituta(const JanelaSubstituta &) = delete;
    JanelaSubstituta &operator=(const JanelaSubstituta &) = delete;

private:
    QString classe_;
};

// Fixture rows granting the user (user 1 unless given) the behaviours in company 1.
inline QString Comportamentos_Usuario(std::initializer_list<int> ids, int ID_Entidade = 1)
{
    QString sql;
    for (const int id : ids)
        sql += QStringLiteral("INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido) "
                              "VALUES (1, %1, %2, 'S');\n")
                   .arg(ID_Entidade)
                   .arg(id);
    return sql;
}

} // namespace vx::test
