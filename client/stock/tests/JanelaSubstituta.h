#pragma once
// What the stock window tests share: a stand-in for a window opened by name, the properties
// it received, and the behaviours granted to the test's user.

#include "platform/widgets/PublicFields.h"
#include "platform/widgets/WindowRegistry.h"
#include "tests/support/Harness.h"

#include <QDialog>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>
#include <QWidget>

#include <initializer_list>
#include <vector>

namespace vx::test {

// A window's name unregistered for one test, so that its opener's "not available yet" path can
// be driven whether or not the window has landed; the registration comes back afterwards.
class JanelaIndisponivel {
public:
    explicit JanelaIndisponivel(const QString &classe)
        : classe_(classe), fabrica_(vx::WindowRegistry::instance().factory(classe)), executor_(vx::WindowRegistry::instance().runner(classe))
    {
        vx::WindowRegistry::instance().remove(classe);
    }
    ~JanelaIndisponivel()
    {
        if (fabrica_)
            vx::WindowRegistry::instance().add(classe_, fabrica_);
        else if (executor_)
            vx::WindowRegistry::instance().addRunner(classe_, executor_);
    }
    JanelaIndisponivel(const JanelaIndisponivel &) = delete;
    JanelaIndisponivel &operator=(const JanelaIndisponivel &) = delete;

private:
    QString classe_;
    vx::WindowRegistry::Factory fabrica_;
    vx::WindowRegistry::Runner executor_;
};

// A plain dialog registered under a window's class name for one test, so that the properties
// an opener sets can be read in the modal script; afterwards the name goes back to the window
// registered before, if any. The dialog's object name is the class name unless one is given.
// Its script reads what the opener set, so every property counts as taken.
class JanelaSubstituta {
public:
    explicit JanelaSubstituta(const QString &classe, const QString &nome = {}) : anterior_(classe), classe_(classe)
    {
        vx::WindowRegistry::instance().add(classe, [objeto = nome.isEmpty() ? classe : nome](QWidget *dono) -> QWidget * {
            auto *janela = new QDialog(dono);
            janela->setObjectName(objeto);
            vx::takeEveryProperty(janela);
            return janela;
        });
    }
    ~JanelaSubstituta() { vx::WindowRegistry::instance().remove(classe_); } // then anterior_ puts the window back
    JanelaSubstituta(const JanelaSubstituta &) = delete;
    JanelaSubstituta &operator=(const JanelaSubstituta &) = delete;

private:
    JanelaIndisponivel anterior_; // the registration it stands in for, taken out and put back
    QString classe_;
};

// The properties a window received, as "name=value" in the order asked for, leaving out those
// not set; a map property (a record) gives one "name.member=value" per member, by member name.
inline QStringList Propriedades_Recebidas(const QWidget &janela, const std::vector<const char *> &nomes)
{
    QStringList lista;
    for (const char *nome : nomes) {
        const QVariant valor = janela.property(nome);
        if (valor.typeId() == QMetaType::QVariantMap) {
            const QVariantMap mapa = valor.toMap();
            for (auto it = mapa.cbegin(); it != mapa.cend(); ++it)
                lista << QStringLiteral("%1.%2=%3").arg(QLatin1String(nome), it.key(), it.value().toString());
        } else if (valor.isValid()) {
            lista << QStringLiteral("%1=%2").arg(QLatin1String(nome), valor.toString());
        }
    }
    return lista;
}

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

// A lot position as the stock balance tree hands it back (quantities as decimal texts).
struct Lote_da_Arvore {
    const char *Serie_Lote;
    int ID_Lote, ID_Almoxarifado, ID_Terceiro;
    const char *Saldo_Lote, *Qtde_Reservada;
};

// Clicks the button that opens the stock balance tree as lot picker for the process
// Tipo_Processo_Chamado; a stand-in of the tree answers with the lot.
inline void Escolher_Lote_na_Arvore(Modals &modals, QWidget *janela, const char *botao, int Tipo_Processo_Chamado,
                                    const Lote_da_Arvore &lote)
{
    JanelaSubstituta arvore(QStringLiteral("TfrmSaldos_em_Estoque"));
    modals.expect(QStringLiteral("TfrmSaldos_em_Estoque"), [&](QWidget &a) {
        EXPECT_TRUE(a.property("Retorno_de_Lote").toBool());
        EXPECT_EQ(a.property("Tipo_Processo_Chamado").toInt(), Tipo_Processo_Chamado);
        a.setProperty("ID_Empresa", 1);
        a.setProperty("Serie_Lote", QString::fromLatin1(lote.Serie_Lote));
        a.setProperty("ID_Lote", lote.ID_Lote);
        a.setProperty("ID_Almoxarifado", lote.ID_Almoxarifado);
        a.setProperty("ID_Terceiro", lote.ID_Terceiro);
        a.setProperty("Saldo_Lote", QString::fromLatin1(lote.Saldo_Lote));
        a.setProperty("Qtde_Reservada", QString::fromLatin1(lote.Qtde_Reservada));
        accept(a);
    });
    click(janela, QString::fromLatin1(botao));
    modals.verify();
}

} // namespace vx::test
