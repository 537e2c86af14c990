// The one routine that sends a command and tells acceptance from the server's refusal.

#include "client/shell/XML_Comandos.h"

#include "tests/support/ClientSession.h"

#include <gtest/gtest.h>

using namespace vx::test;

// An empty or truncated reply also counts as accepted here, because Aceito() is expected to hold
// whenever no refusal text was found. A caller that must tell such a reply from a real
// acknowledgement has to check whether Xml has a root element.
TEST(Executar_Comando, ReplyTellsAcceptanceOrTheFirstNonEmptyRefusalTrimmed)
{
    const struct {
        const char *what;
        QString reply;
        QString refusal;
        bool readable;
    } cases[] = {
        {"acknowledgement", "<teste_comando><ok>S</ok></teste_comando>", "", true},
        {"refusal at the root", "<teste_comando><mensagem_rejeicao>  Recusado.  </mensagem_rejeicao></teste_comando>", "Recusado.", true},
        {"empty refusal, then a nested one",
         "<teste_comando><mensagem_rejeicao/><item><mensagem_rejeicao>Item 2 recusado</mensagem_rejeicao></item></teste_comando>",
         "Item 2 recusado", true},
        {"empty reply", "", "", false},
        {"unreadable reply", "<teste_comando>", "", false},
    };
    ClientSession session;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one session and one command name, so the reply set last has to win, and
        // it must be set before the command is sent.
        session.server.reply("Geral", "teste_comando", c.reply);
        QDomDocument comando;
        Criar_Raiz_XML(comando, "teste_comando");
        Adicionar_Elemento_XML(comando, "id", "7");
        const Resposta_Comando r = Executar_Comando(Enviar_Comando_Geral, comando);
        // The comparison is on exact text, so indentation or a line break in the serialized
        // command would fail it.
        EXPECT_EQ(session.server.commands().back().input, "<teste_comando><id>7</id></teste_comando>");
        EXPECT_EQ(r.Texto, c.reply);
        EXPECT_EQ(r.Recusa, c.refusal);
        EXPECT_EQ(r.Aceito(), c.refusal.isEmpty());
        EXPECT_EQ(!r.Xml.documentElement().isNull(), c.readable);
    }
}

// The reply is registered under "SCE", so finding its refusal shows that the sender passed as
// argument chose the module.
TEST(Executar_Comando, SenderOfTheModuleIsUsed)
{
    ClientSession session;
    session.server.reply("SCE", "teste_modulo", "<teste_modulo><mensagem_rejeicao>Só no estoque</mensagem_rejeicao></teste_modulo>");
    QDomDocument comando;
    Criar_Raiz_XML(comando, "teste_modulo");
    EXPECT_EQ(Executar_Comando(Enviar_Comando_SCE, comando).Recusa, "Só no estoque");
    EXPECT_EQ(session.server.commands().back().method, "Executar_SCE_COM");
}
