#pragma once
// The notices of the purchase order workflow: written by the user in the e-mail compose
// dialog, delivered (plain text, not forced) only once what they announce was accepted.
// The compulsory notice of a change to an approved order serves the order window and the
// item window alike: each hands its own changes text.

#include <QString>
#include <QStringList>

class QWidget;

struct TAviso_Pedido_Compra {
    bool Escrito = false; // false: the user gave it up, nothing goes out
    QString Assunto;
    QString Texto;
    QStringList Destinatarios; // user ids

    void Entregar() const;
};

// CR LF: the line break of the notices.
inline const QString kQuebra_Aviso = QStringLiteral("\r\n");

// "O Pedido de Compra foi alterado por <user>" + a line break + Alteracoes, to the approver,
// asked again until the user sends it or confirms he gives the change up.
TAviso_Pedido_Compra Escrever_Aviso_Alteracao_Aprovada(QWidget *Dono, int Pedido, const QString &Alteracoes, int ID_Responsavel,
                                                       const QString &Responsavel);
// Writes and delivers it at once (true: sent).
bool Enviar_Aviso_Alteracao_Aprovada(QWidget *Dono, int Pedido, const QString &Alteracoes, int ID_Responsavel,
                                     const QString &Responsavel);

// One line of a changes text: the phrase, the old text, a line break, Brancos blanks, "para "
// and the new text (both trimmed).
QString Linha_Alteracao(const QString &Frase, const QString &Antes, int Brancos, const QString &Depois);
