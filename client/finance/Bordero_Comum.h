#pragma once
// What the remittance batch window and the loose-instruction batch window do alike: the reload
// on a search's select, the cancellation questions and details, the bank file with the command
// that registers it, and the movement report of a remittance or cancellation.

#include <QDateTime>
#include <QString>

#include <functional>
#include <optional>

class QDomDocument;
class QObject;
class QWidget;
class TfrmPadraoCadastro;

// Reloads the window's list once with the search's select (the default one when the search gave
// none), back on the batch of key Chave; the select in use is the default one again afterwards.
void Recarregar_com_Procura(TfrmPadraoCadastro &Janela, const QString &Filtro, const QString &Chave);

// The questions before a remitted batch is cancelled, stopping at the first that fails: the
// status must be "remitted", the user must hold behaviour 90, Titulos_Fora_do_Banco must answer
// false, the user must confirm and type a reason. Answers the reason trimmed, or nullopt once
// the refusal has been shown.
std::optional<QString> Motivo_do_Cancelamento(int ID_Status_Bordero, const std::function<bool()> &Titulos_Fora_do_Banco);

// TfrmMotivo_de_Cancelamento for a cancelled batch: "Borderô: " + its number, the moment, the
// reason and who cancelled.
void Mostrar_Detalhes_do_Cancelamento(QWidget *Dono, int Numero_do_Bordero, const QDateTime &Data_Cancelamento,
                                      const QString &Motivo, int ID_Resp_Cancelamento);

// The bank file of a batch written by TGera_txt_do_Bordero, which shows its own messages; true
// when it was written whole.
bool Gerar_Arquivo_de_Remessa(QObject *Dono, int Numero_do_Bordero, const QString &Arquivo, bool Instrucao_Avulsa);

// A remittance: the file first (none when Arquivo is empty: accounts remitted without a file),
// then Conferir_antes_do_Comando (when given; it shows why it fails), then the command through
// the finance module. A reply without success (empty, a refusal, or without a movement above 0
// when Exigir_Movimento) shows the server's "mensagem_rejeicao" when there is one and then
// Mensagem_de_Erro, and the file just written is removed so that no unregistered file is left
// for the bank.
struct TRemessa_do_Bordero {
    int Numero_do_Bordero = 0;
    bool Instrucao_Avulsa = false;
    QString Arquivo;
    std::function<bool()> Conferir_antes_do_Comando;
    QString Mensagem_de_Erro;
    bool Exigir_Movimento = true;
};
// Answers the reply's "id_movimento" (0 when the command does not return one), or nullopt when
// the remittance did not go through.
std::optional<int> Remeter_Bordero(QObject *Dono, const TRemessa_do_Bordero &Remessa, const QDomDocument &Comando);

// The "id_movimento" under the reply's root: 0 when missing or not a whole number.
int Movimento_da_Resposta(const QDomDocument &Resposta);

// The movement report of a batch's remittance or cancellation, previewed.
void Visualizar_Movimento_do_Bordero(QWidget *Dono, int ID_Movimento);
