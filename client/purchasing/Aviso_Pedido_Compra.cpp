/*
 * Composing a notice and sending it are separate steps. Escrever_Aviso_Alteracao_Aprovada only
 * returns what was written, and nothing goes out until Entregar is called on that result, so a
 * caller can hold the notice in between. Enviar_Aviso_Alteracao_Aprovada runs both steps back to
 * back.
 */
#include "client/purchasing/Aviso_Pedido_Compra.h"

#include "client/shell/EMail.h"
#include "client/shell/UfrmMain.h"

#include "platform/widgets/Dialogs.h"

void TAviso_Pedido_Compra::Entregar() const
{
    if (Escrito)
        Enviar_EMail_Entidades(Assunto, Texto, false, false, Destinatarios);
}

TAviso_Pedido_Compra Escrever_Aviso_Alteracao_Aprovada(QWidget *Dono, int Pedido, const QString &Alteracoes, int ID_Responsavel,
                                                       const QString &Responsavel)
{
    TEMail_Rascunho dialogo;
    dialogo.Assunto = QStringLiteral("Alteração do Pedido de Compra já Aprovado : ") + QString::number(Pedido);
    dialogo.Assunto_Fixo = true;
    dialogo.Para_Nomes = Responsavel;
    dialogo.Corpo = QStringLiteral("O Pedido de Compra foi alterado por ") + frmMain->Nome_Entidade_Atual + kQuebra_Aviso + Alteracoes;
    dialogo.Corpo_Fixo = true;
    dialogo.Para_Logins = Retornar_Login_Entidade(ID_Responsavel);
    dialogo.Quebra = kQuebra_Aviso;
    for (;;) {
        const TEMail_Escrito escrito = Escrever_EMail(Dono, dialogo);
        if (escrito.Enviado())
            return {true, escrito.Assunto, escrito.Texto, escrito.Destinatarios({QString::number(ID_Responsavel)})};
        // Answering yes gives up: the empty notice has Escrito false, so Entregar does nothing and
        // the caller must drop the change. Answering no opens the composer again.
        if (vx::confirm(QStringLiteral("Para alterar um pedido de compra Aprovado, uma notificação precisa ser enviada ao responsável pela "
                                       "aprovação.\rTem certeza de que NÃO quer enviar o E-mail? Isso abortará toda a operação.")))
            return {};
    }
}

bool Enviar_Aviso_Alteracao_Aprovada(QWidget *Dono, int Pedido, const QString &Alteracoes, int ID_Responsavel, const QString &Responsavel)
{
    const TAviso_Pedido_Compra aviso = Escrever_Aviso_Alteracao_Aprovada(Dono, Pedido, Alteracoes, ID_Responsavel, Responsavel);
    aviso.Entregar();
    return aviso.Escrito;
}

QString Linha_Alteracao(const QString &Frase, const QString &Antes, int Brancos, const QString &Depois)
{
    // Frase is not trimmed and must bring its own trailing blank: "Prazo ", " 10 ", 3, "15" gives
    // "Prazo 10", a line break, then "   para 15". No break follows, so callers joining several
    // lines add one.
    return Frase + Antes.trimmed() + kQuebra_Aviso + QString(Brancos, QLatin1Char(' ')) + QStringLiteral("para ") + Depois.trimmed();
}
