/*
 * Gathers the reason for changing an approved order and reports the change to the server as one
 * XML command. The caller passes the text from the first function on to the second, with the
 * levels to approve again. Nothing is kept between the two calls; the user's id is read from
 * frmMain, which must exist by the time of sending.
 */
#include "client/sales/Alteracao_PV_Aprovado.h"

#include "client/shell/UfrmMain.h"
#include "client/shell/XML_Comandos.h"

#include "platform/format/Format.h"
#include "platform/system/Clock.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/WindowRegistry.h"

#include <QDomDocument>

QString Pedir_Motivo_Alteracao_PV(QWidget *Dono)
{
    // A given reason is the only way out: closing the dialog without one leaves motivo empty, so
    // the message appears and the dialog opens again.
    for (;;) {
        QString motivo;
        vx::WindowRegistry::instance().open(QStringLiteral("TfrmVD_Pedido_Venda_Motivo_Alteracao"), Dono, {},
                                            [&](QWidget &j) { motivo = j.property("Motivo_Alteracao").toString(); });
        motivo = motivo.trimmed();
        if (!motivo.isEmpty())
            return motivo;
        vx::information(QStringLiteral("É obrigatório informar um motivo para a Alteração de um PV Aprovado!"));
    }
}

QString Enviar_Registro_Alteracao_PV(int ID_Pedido_Venda, const QString &Motivo, const Reaprovacoes_PV &Niveis)
{
    QDomDocument comando;
    Criar_Raiz_XML(comando, QStringLiteral("gravar_alteracao_pedido_venda"));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_pedido_venda"), QString::number(ID_Pedido_Venda));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_resp_alteracao_pv"), QString::number(frmMain->Entidade_Atual));
    Adicionar_Elemento_XML(comando, QStringLiteral("data_alteracao_pv"), vx::formatDateTime(QStringLiteral("dd/mm/yyyy hh:nn:ss"), vx::now()));
    Adicionar_Elemento_XML(comando, QStringLiteral("motivo_alteracao_pv"), Motivo.trimmed());
    // An unmarked level adds no element at all, not a zero: with only Credito set, the command
    // carries just the credit element.
    for (const auto &[marcado, nome] : {std::pair{Niveis.Gerencia, "sera_necessario_refazer_aprovacao_do_nivel_gerencia"},
                                        {Niveis.Credito, "sera_necessario_refazer_aprovacao_do_nivel_credito"},
                                        {Niveis.Diretoria, "sera_necessario_refazer_aprovacao_do_nivel_diretoria"}})
        if (marcado)
            Adicionar_Elemento_XML(comando, QString::fromLatin1(nome), QStringLiteral("-1"));
    return Executar_Comando(Enviar_Comando_SVD, comando).Recusa;
}
