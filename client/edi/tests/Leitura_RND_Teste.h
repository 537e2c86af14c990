#pragma once
// What the RND readers' tests share: a session allowed to store the files of the EDI menu's
// Zavov item, a reader run on lines written to a file, the commands it sent, and the rights
// check every reader's commands go through.

#include "client/edi/tests/Arquivos_RND_Teste.h"
#include "client/shell/tests/RegistroTeste.h"

#include <QTemporaryDir>

#include <exception>

namespace rnd_teste {

template <class Leitor>
class Leitura_RND : public vx::test::RegistroTeste {
protected:
    Leitura_RND() : RegistroTeste(QString()) { session.server.grant({QStringLiteral("Interpretacao_Arquivos_Zavov")}); }

    void ler(const QStringList &linhas)
    {
        Leitor leitor;
        leitor.Nome_do_Arquivo_Texto = Gravar(QDir(dir.path()), QStringLiteral("RND0001"), linhas);
        leitor.Execute();
    }

    QStringList comandos(const QString &nome) const { return Comandos(session.server.commandTexts(), nome); }

    QTemporaryDir dir;
};

// The lines read by a user without any item, by one with another EDI item than the interpretation
// and by one with Doruziva's interpretation item: only the last stores, in `tabela`, one row.
template <class Leitor>
void Conferir_Direitos_RND(const QStringList &linhas, const QString &tabela)
{
    struct Caso {
        QStringList itens;
        bool guardado;
    };
    for (const Caso &c : {Caso{{}, false}, Caso{{QStringLiteral("EDI_Programacao_Zavov")}, false},
                          Caso{{QStringLiteral("Interpretacao_Arquivos_Doruziva")}, true}}) {
        vx::test::ClientSession session;
        if (!c.itens.isEmpty())
            session.server.grant(c.itens);
        QTemporaryDir dir;
        Leitor leitor;
        leitor.Nome_do_Arquivo_Texto = Gravar(QDir(dir.path()), QStringLiteral("RND"), linhas);
        try {
            leitor.Execute();
            EXPECT_TRUE(c.guardado) << c.itens.join(u',').toStdString();
        } catch (const std::exception &e) {
            EXPECT_FALSE(c.guardado) << e.what();
            EXPECT_EQ(QString::fromUtf8(e.what()), QStringLiteral("Você não tem Habilitação para acessar este Recurso do Sistema!"));
        }
        EXPECT_EQ(session.server.value(QStringLiteral("Select Count(*) From ") + tabela), c.guardado ? QStringLiteral("1") : QStringLiteral("0"));
    }
}

} // namespace rnd_teste
