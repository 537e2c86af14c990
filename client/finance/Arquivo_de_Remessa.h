#pragma once
// The remittance file a batch window writes: its suggested name and the save dialog that
// confirms it. The name is a letter ("B" for a remittance batch, "A" for loose instructions),
// the bank's number to 3 digits, today's day without a leading zero and the month to 2 digits,
// then ".TXT" (bank 1 on 5 March: B001503.TXT; on 15 March: B0011503.TXT).

#include <QDate>
#include <QString>

class QWidget;

QString Nome_do_Arquivo_de_Remessa(QChar Letra, int Banco, const QDate &Hoje);

// One per window: the save dialog keeps the name of its last confirmed use.
class TSugestao_Arquivo_Remessa {
public:
    // The "REM" layout of the account's bank for the layout species: without one the message
    // "Não Existe Layout Cadastrado para a Conta Informada!", no dialog, and the name the dialog
    // last confirmed (empty the first time). Otherwise Nome_Sugerido_Arquivo_Remessa takes the
    // suggested name and the dialog opens in the layout's folder with it: the full path
    // confirmed, or empty when cancelled.
    QString Sugere_Nome_Arquivo_Remessa(QWidget *Dono, QChar Letra, int ID_Empresa, int ID_Conta, int ID_Especie_Banco_Layout);

    QString Nome_Sugerido_Arquivo_Remessa;

private:
    QString ultimo_confirmado_;
};
