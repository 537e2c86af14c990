/*
 * Runs the window for the one-letter lot series of the current company on top of
 * TfrmCE_Cadastro_Codigo, which receives the table, fields, query and focus as data. The
 * constructor hooks the insert and data-change events and then opens the list; an insert takes its
 * letter from a row count on the server, and a confirm stretches the final date to the end of its
 * day. The remaining overrides exist to disable btnExcluir again after the base class has handled
 * an event.
 */
#include "client/stock/UfrmCE_Lote_Serie.h"

#include "client/shell/UfrmMain.h"

#include "platform/widgets/DataControls.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/WindowRegistry.h"

#include <QDateTime>

namespace {

constexpr int kSeries_Possiveis = 26; // A to Z

} // namespace

TfrmCE_Lote_Serie::TfrmCE_Lote_Serie(QWidget *owner)
    : TfrmCE_Cadastro_Codigo(
          owner, {.Classe = "TfrmCE_Lote_Serie",
                  .Titulo = "Cadastro de Séries de Lote",
                  .Tabela = "CE_Lote_Serie",
                  .Campos = {{{"ID_Empresa", "Empresa", vx::FieldType::Integer, 0, vx::Required | vx::Hidden}, TControle_Campo::Nenhum},
                             {{"Serie_Lote", "Série", vx::FieldType::FixedString, 1, vx::Required}, TControle_Campo::Leitura},
                             {{"Data_Inicio_Util_Serie", "Data Início Utilização", vx::FieldType::DateTime}, TControle_Campo::Data},
                             {{"Data_Final_Util_Serie", "Data Final Utilização da Série", vx::FieldType::DateTime}, TControle_Campo::Data}},
                  .Sentenca = "Select * From CE_Lote_Serie Where ID_Empresa = %1 Order By Serie_Lote",
                  .Empresa_na_Inclusao = true,
                  .Foco_Inclusao = "Data_Inicio_Util_Serie",
                  .Foco_Alteracao = "Data_Inicio_Util_Serie"})
{
    if (auto *serie = dynamic_cast<vx::DBEdit *>(Controle(QStringLiteral("Serie_Lote"))))
        serie->setCharCase(vx::CharCase::Upper);
    // The count has its own dataset, so running it in the middle of an insert leaves the rows and
    // the edit state of cdsCadastro alone.
    cdsCE_Lote_Serie_Unica.bind(frmMain->Conexao(), QStringLiteral("SCE"), QStringLiteral("dspCE_Lote_Serie_Unica"));
    cdsCE_Lote_Serie_Unica.setCommandText(QStringLiteral("Select Count(*) From CE_Lote_Serie Where ID_Empresa = :ID_Empresa"));
    // Both handlers are assigned before Abrir, so an event raised while opening already reaches
    // this class.
    cdsCadastro.afterInsert = [this](vx::ClientDataSet &) { cdsCE_Lote_SerieAfterInsert(); };
    Ds_padrao.onDataChange = [this](vx::Field *f) { Ds_padraoDataChange(f); };
    Abrir();
}

// The next letter is the one at the position of the count of the company's series.
void TfrmCE_Lote_Serie::cdsCE_Lote_SerieAfterInsert()
{
    // Counted afresh for each insert: a kept result would offer the letter that the previous
    // insert took.
    cdsCE_Lote_Serie_Unica.close();
    cdsCE_Lote_Serie_Unica.paramByName(QStringLiteral("ID_Empresa")).value = vx::Value(qint64(frmMain->Empresa_Atual));
    cdsCE_Lote_Serie_Unica.open();
    const qint64 registradas = cdsCE_Lote_Serie_Unica.isEmpty() ? 0 : cdsCE_Lote_Serie_Unica.field(0)->asInteger();
    cdsCE_Lote_Serie_Unica.close();
    // Counts 0 to 25 map to A to Z; at 26 the sum below would give '[', so no letter is filled in.
    if (registradas >= kSeries_Possiveis) {
        vx::information(QStringLiteral("Todas as Séries Possíveis já foram Registradas!"));
        return;
    }
    // Relies on the series having no gaps: with A, B and C registered the count is 3 and the
    // result is D. With only A and C it would be 2 and give C again, which is why rows must not be
    // deleted.
    cdsCadastro.fieldByName(QStringLiteral("Serie_Lote"))->setAsString(QString(QChar(u'A' + int(registradas))));
}

void TfrmCE_Lote_Serie::btnconfirmarClick()
{
    if (!Gravar_Controle_Atual())
        return;
    vx::Field *final = cdsCadastro.fieldByName(QStringLiteral("Data_Final_Util_Serie"));
    // A null final date stays null, leaving the series open-ended. The time is replaced, not added
    // to, so confirming the same row twice gives the same value.
    if (Editando() && !final->isNull())
        final->setAsDateTime(QDateTime(final->asDateTime().date(), QTime(23, 59, 59)));
    TfrmCE_Cadastro_Codigo::btnconfirmarClick();
    btnExcluir->setEnabled(false);
}

// The base handler is deliberately not called, so a click deletes nothing.
void TfrmCE_Lote_Serie::btnExcluirClick()
{
    btnExcluir->setEnabled(false);
}

void TfrmCE_Lote_Serie::Navegar(bool Yesno)
{
    TfrmCE_Cadastro_Codigo::Navegar(Yesno);
    btnExcluir->setEnabled(false);
}

void TfrmCE_Lote_Serie::FormKeyDown(QKeyEvent &Key)
{
    // The keypad flag is masked out, then the match is exact: Ctrl+Shift+D still goes to the base.
    const Qt::KeyboardModifiers mods = Key.modifiers() & ~Qt::KeypadModifier;
    if (mods == Qt::ControlModifier && Key.key() == Qt::Key_D)
        Key.accept();
    else
        TfrmCE_Cadastro_Codigo::FormKeyDown(Key);
    btnExcluir->setEnabled(false);
}

void TfrmCE_Lote_Serie::FormKeyPress(QKeyEvent &Key)
{
    TfrmCE_Cadastro_Codigo::FormKeyPress(Key);
    btnExcluir->setEnabled(false);
}

void TfrmCE_Lote_Serie::Ds_padraoDataChange(vx::Field *Field)
{
    TfrmCE_Cadastro_Codigo::Ds_padraoDataChange(Field);
    // Must follow the base call, which may set the button's state for the new row.
    btnExcluir->setEnabled(false);
}

void registerWindows_UfrmCE_Lote_Serie()
{
    vx::registerWindow<TfrmCE_Lote_Serie>(QStringLiteral("TfrmCE_Lote_Serie"));
}
