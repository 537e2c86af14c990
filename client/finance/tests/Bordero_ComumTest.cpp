// The remittance both batch windows run, without a file: what each kind of reply gives back and
// shows, the check before the command keeping it from the server; the movement read from a reply.

#include "client/finance/Bordero_Comum.h"
#include "client/shell/tests/RegistroTeste.h"
#include "client/shell/XML_Comandos.h"

#include <QDomDocument>

using namespace vx::test;

namespace {

class Remessa_Comum : public RegistroTeste {
protected:
    Remessa_Comum() : RegistroTeste(QString()) {}

    // Registers the reply, then sends a minimal command for batch 7 and hands back what
    // Remeter_Bordero returned. Messages must be expected before calling it.
    std::optional<int> remeter(const QString &resposta, bool exigir_movimento)
    {
        // The name registered here is also the root element of the command below; change both
        // together.
        session.server.reply(QStringLiteral("SFI"), QStringLiteral("remeter_lote_de_teste"), resposta);
        TRemessa_do_Bordero remessa;
        remessa.Numero_do_Bordero = 7;
        remessa.Exigir_Movimento = exigir_movimento;
        remessa.Mensagem_de_Erro = QStringLiteral("Erro no processamento do Borderô, verifique");
        QDomDocument comando;
        Criar_Raiz_XML(comando, QStringLiteral("remeter_lote_de_teste"));
        Adicionar_Elemento_XML(comando, QStringLiteral("id_bordero"), QStringLiteral("7"));
        return Remeter_Bordero(nullptr, remessa, comando);
    }
};

} // namespace

TEST_F(Remessa_Comum, EachReply_WhatItGivesBack_AndTheTextsShown)
{
    // The same text as Mensagem_de_Erro in remeter, which the failing cases expect to see.
    const QString erro = QStringLiteral("Erro no processamento do Borderô, verifique");
    struct Caso {
        const char *nome;
        QString resposta;
        bool exigir_movimento;
        std::optional<int> devolvido;
        QStringList mostradas;
    };
    // With a movement required, "4x", 0 and an empty reply all fail alike. Without one, an empty
    // reply succeeds as 0, which is distinct from nullopt, the failure. A refusal shows the
    // server's text first and the general error after it.
    const Caso casos[] = {
        {"the movement", QStringLiteral("<r><id_movimento>42</id_movimento></r>"), true, 42, {}},
        {"an empty reply", QString(), true, std::nullopt, {erro}},
        {"a movement that is no number", QStringLiteral("<r><id_movimento>4x</id_movimento></r>"), true, std::nullopt, {erro}},
        {"movement 0", QStringLiteral("<r><id_movimento>0</id_movimento></r>"), true, std::nullopt, {erro}},
        {"a refusal", QStringLiteral("<r><mensagem_rejeicao>Borderô 7 recusado.</mensagem_rejeicao></r>"), true, std::nullopt,
         {QStringLiteral("Borderô 7 recusado."), erro}},
        {"a command without a movement, answered with nothing", QString(), false, 0, {}},
        {"a command without a movement, refused", QStringLiteral("<r><mensagem_rejeicao>Recusado.</mensagem_rejeicao></r>"), false, std::nullopt,
         {QStringLiteral("Recusado."), erro}},
    };
    for (const Caso &c : casos) {
        // Names the case in a failure, since all of them share the same assertions.
        SCOPED_TRACE(c.nome);
        for (const QString &texto : c.mostradas)
            messages.expect(Information, texto);
        EXPECT_EQ(remeter(c.resposta, c.exigir_movimento), c.devolvido);
        // Checked inside the loop, so a message that never appeared is blamed on its own case and
        // does not carry over to the next.
        messages.verify();
    }
}

TEST_F(Remessa_Comum, TheCheckBeforeTheCommandStopsIt)
{
    // A valid reply is ready from the start, so a nullopt below can come from the check alone.
    session.server.reply(QStringLiteral("SFI"), QStringLiteral("remeter_lote_de_teste"), QStringLiteral("<r><id_movimento>1</id_movimento></r>"));
    TRemessa_do_Bordero remessa;
    remessa.Numero_do_Bordero = 7;
    int conferido = 0;
    // Refuses the first time (1 > 1 is false) and agrees the second (2 > 1), which relies on one
    // check per call.
    remessa.Conferir_antes_do_Comando = [&] { return ++conferido > 1; };
    QDomDocument comando;
    Criar_Raiz_XML(comando, QStringLiteral("remeter_lote_de_teste"));
    // Stopped: nothing shown, nothing given back, though the server would have answered a movement.
    EXPECT_EQ(Remeter_Bordero(nullptr, remessa, comando), std::nullopt);
    // The same batch and command now pass the check and bring back movement 1, proving that the
    // first call was stopped by the check and not by its data.
    EXPECT_EQ(Remeter_Bordero(nullptr, remessa, comando), 1);
}
