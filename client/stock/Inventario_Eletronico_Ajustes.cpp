/*
 * Prepares the text of inventory commands, sends them, and sets up the grids and edits of the
 * windows that issue them. Enviar ties the two sides together: it runs a command, shows a refusal
 * and has the caller reload its lists. The functions keep no state of their own; the current
 * company and the connection come from frmMain.
 */
#include "client/stock/Inventario_Eletronico_Ajustes.h"

#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/XML_Comandos.h"
#include "client/stock/Inventario_Eletronico.h"

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/Field.h"
#include "platform/format/Format.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FormBuilder.h"

#include <QLineEdit>

#include <vector>

namespace Inventario_Eletronico_Ajustes {

QString ID_Lote_Texto(qint64 ID_Lote)
{
    return QStringLiteral("%1").arg(ID_Lote, 6, 10, QLatin1Char('0'));
}

QString Quantidade_Texto(const vx::Field *Quantidade)
{
    // A Null quantity is sent as 0, so the command always carries a number.
    return Quantidade->isNull() ? QStringLiteral("0") : vx::floatToStr(Quantidade->asDecimal());
}

QString Inventario_Aberto_Atual()
{
    // The open inventory is an expression that becomes Null when there is none; comparing it with
    // ID_Inventario then matches no row.
    return Select_Generico_Valor_SCE(QStringLiteral("Select ID_Inventario From CE_Inventario Where ID_Inventario = ") +
                                     Inventario_Eletronico::Inventario_Aberto(frmMain->Empresa_Atual))
        .trimmed();
}

void Enviar(const QDomDocument &Comando, const std::function<void()> &Recarregar)
{
    Resposta_Comando resposta;
    // After an exception the lists are reloaded too, because the server may have carried out the
    // command before the answer was lost. The bare throw passes the original error on to the
    // caller.
    try {
        resposta = Executar_Comando(Enviar_Comando_SCE, Comando);
    } catch (...) {
        Recarregar();
        throw;
    }
    if (!resposta.Aceito())
        vx::information(resposta.Recusa);
    Recarregar();
}

void Maiusculas(QLineEdit *Edit)
{
    // textEdited fires only for the user's typing, not for setText, so the handler does not call
    // itself. setText moves the cursor to the end; restoring it lets a letter typed in the middle
    // stay the insertion point.
    QObject::connect(Edit, &QLineEdit::textEdited, Edit, [Edit](const QString &texto) {
        const QString maiusculo = texto.toUpper();
        if (maiusculo != texto) {
            const int cursor = Edit->cursorPosition();
            Edit->setText(maiusculo);
            Edit->setCursorPosition(cursor);
        }
    });
}

void Ligar_Lista_Inventario(vx::ClientDataSet &Tabela)
{
    Tabela.bind(frmMain->Conexao(), QStringLiteral("SCE"), QStringLiteral("dspCE_Inventario"));
    Tabela.setColumnLabels({{"ID_Empresa", "Empresa"}, {"ID_Inventario", "Inventário"}, {"Serie_Lote", "Série do Lote"},
                            {"ID_Lote", "Número do Lote"}, {"Numero_Etiqueta_Manual", "Número da Etiqueta Manual"}});
}

vx::DBGrid *Lista(vx::FormBuilder &Form, const QString &Nome, vx::DataSource &Fonte, const QString &Legenda,
                  std::initializer_list<Coluna> Colunas)
{
    auto *grade = Form.add(Nome, new vx::DBGrid(&Fonte), Legenda);
    grade->setReadOnly(true);
    grade->setConfirmDelete(false);
    std::vector<vx::DBGridColumn> colunas;
    for (const Coluna &c : Colunas) {
        vx::DBGridColumn coluna;
        coluna.fieldName = QString::fromLatin1(c.Campo);
        // Titles are read as UTF-8 because they may carry accents; field names and formats are
        // read as Latin-1.
        coluna.title = QString::fromUtf8(c.Titulo);
        coluna.displayFormat = QString::fromLatin1(c.Formato);
        coluna.readOnly = true;
        colunas.push_back(coluna);
    }
    grade->setColumns(std::move(colunas));
    return grade;
}

} // namespace Inventario_Eletronico_Ajustes
