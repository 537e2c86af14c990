/*
 * Sends the closing or its reversal to the server and keeps the two buttons in step with the
 * chosen month. Both clicks end in Processar, which differs between them in the element named by
 * Acao and in the texts shown. Whether a month is closed is not stored: dblkpMesChange asks for
 * its closing entries when the window opens, when the year or month changes and after a successful
 * command.
 */
#include "client/accounting/UfrmCT_Encerramento.h"

#include "client/accounting/Periodo_Contabil.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/Verificacoes.h"
#include "client/shell/XML_Comandos.h"

#include "platform/format/SqlValue.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/WindowRegistry.h"

#include <QCheckBox>
#include <QPushButton>

TfrmCT_Encerramento::TfrmCT_Encerramento(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmCT_Encerramento"));
    setWindowTitle(QStringLiteral("Encerramento do Exercício"));

    vx::FormBuilder form(this);
    const Periodo_Contabil periodo = Montar_Periodo_Contabil(form, cdsCT_Ano, cdsCT_Ano_Mes);
    dblkpAno = periodo.Ano;
    dblkpMes = periodo.Mes;
    // The closing always covers the whole group: the box only says so.
    cbTodas_as_Filiais = Montar_Todas_as_Filiais(form);
    cbTodas_as_Filiais->setChecked(true);
    cbTodas_as_Filiais->setEnabled(false);
    auto botoes = form.row();
    botoes.stretch();
    btnEfetuar_Encerramento = botoes.button(QStringLiteral("btnEfetuar_Encerramento"), QStringLiteral("Efetuar Encerramento"),
                                            [this] { btnEfetuar_EncerramentoClick(); });
    btnEstornar_Encerramento = botoes.button(QStringLiteral("btnEstornar_Encerramento"), QStringLiteral("Estornar Encerramento"),
                                             [this] { btnEstornar_EncerramentoClick(); });

    // Another year may keep the month's number, which the month lookup does not see as a change.
    dblkpAno->onChange = [this, listar = dblkpAno->onChange] {
        // The handler the lookup had before, copied by the capture, runs first, so that
        // dblkpMesChange reads the month after it has reacted to the new year.
        listar();
        dblkpMesChange();
    };
    dblkpMes->onChange = [this] { dblkpMesChange(); };
    // The handlers were set after the period was built, so the starting period needs this one
    // direct call.
    dblkpMesChange();
}

void TfrmCT_Encerramento::dblkpMesChange()
{
    const Periodo_Contabil periodo{dblkpAno, dblkpMes};
    // The conditions stop at the first false one, so a missing year or month causes no query and
    // counts as not closed. The closing button then stays enabled, and Processar is what turns the
    // click away.
    const bool encerrado = periodo.Ano_Escolhido() > 0 && periodo.Mes_Escolhido() > 0
                           && Verificar_Lancamentos_de_Encerramento(periodo.Ano_Escolhido(), periodo.Mes_Escolhido(), frmMain->Empresa_Atual);
    btnEfetuar_Encerramento->setEnabled(!encerrado);
    btnEstornar_Encerramento->setEnabled(encerrado);
}

void TfrmCT_Encerramento::btnEfetuar_EncerramentoClick()
{
    Processar("efetuar_encerramento", QStringLiteral("Confirma o Processamento do Encerramento do Exercício selecionado?"),
              QStringLiteral("Encerramento do Exercício efetuado com sucesso!"));
}

void TfrmCT_Encerramento::btnEstornar_EncerramentoClick()
{
    Processar("estornar_encerramento", QStringLiteral("Confirma o ESTORNO do Processamento do Encerramento do Exercício selecionado?"),
              QStringLiteral("ESTORNO do Encerramento do Exercício efetuado com sucesso!"));
}

void TfrmCT_Encerramento::Processar(const char *Acao, const QString &Pergunta, const QString &Sucesso)
{
    int ano = 0, mes = 0;
    if (!Periodo_Contabil{dblkpAno, dblkpMes}.Escolhido_para_Processar(ano, mes))
        return;
    if (!vx::confirm(Pergunta))
        return;
    QDomDocument pedido;
    Criar_Raiz_XML(pedido, QStringLiteral("efetuar_ou_estornar_encerramento_contabil"));
    Adicionar_Elemento_XML(pedido, QStringLiteral("id_empresa"), vx::sqlNumber(frmMain->Empresa_Atual));
    Adicionar_Elemento_XML(pedido, QStringLiteral("ano"), vx::sqlNumber(ano));
    Adicionar_Elemento_XML(pedido, QStringLiteral("mes"), vx::sqlNumber(mes));
    // The action is told by the element's name, efetuar_encerramento or estornar_encerramento; its
    // value is the same for both.
    Adicionar_Elemento_XML(pedido, QString::fromLatin1(Acao), QStringLiteral("-1"));
    // The buttons follow what the month now holds: a closing done offers its reversal.
    if (Mostrar_Resultado_Comando(Executar_Comando(Enviar_Comando_SCT, pedido), Sucesso))
        dblkpMesChange();
}

void registerWindows_UfrmCT_Encerramento()
{
    vx::registerWindow<TfrmCT_Encerramento>(QStringLiteral("TfrmCT_Encerramento"));
}
