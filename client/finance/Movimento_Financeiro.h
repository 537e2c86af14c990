#pragma once
// What the movement windows share (manual write-off, treasury and their sub-windows): the
// totals of a movement by kind of line, whether its titles belong to one third party, and the
// four movement commands ("inserir_", "excluir_", "finalizar_" and "cancelar_movimento_financeiro")
// with the reading of their "mensagem_de_retorno".

#include "platform/format/Decimal.h"

#include <QDomDocument>
#include <QString>
#include <QStringList>

#include <array>
#include <span>
#include <utility>
#include <vector>

class QLineEdit;

struct Resposta_Comando;

namespace vx {
class ClientDataSet;
class DBLookupComboBox;
} // namespace vx

// The kinds of line the totals of a write-off movement read, in the order of their select:
// the four launches, then the seven receipts.
inline constexpr std::array<int, 11> Tipos_dos_Totais_do_Movimento = {4, 13, 25, 16, 22, 23, 15, 26, 2, 17, 29};
// Those of a treasury movement: the seven entries (0 stands for the commissions, always
// nothing), then the six payments.
inline constexpr std::array<int, 13> Tipos_dos_Totais_da_Tesouraria = {28, 14, 27, 26, 17, 15, 0, 20, 24, 16, 25, 4, 13};

// The totals of a movement by kind of line, in the order of Tipos: the first Lancamentos
// kinds are launched, the others receive (or pay) them. By default a write-off's.
struct Totais_Movimento {
    Totais_Movimento() : Totais_Movimento(Tipos_dos_Totais_do_Movimento, 4) {}
    Totais_Movimento(std::span<const int> Tipos, std::size_t Lancamentos)
        : Tipos(Tipos), Lancamentos(Lancamentos), Valor(Tipos.size())
    {
    }
    std::span<const int> Tipos;
    std::size_t Lancamentos;
    std::vector<vx::Decimal> Valor;
    // The total of one kind of the list (0 for any other).
    vx::Decimal Total(int ID_Tipo_Movimento_Item) const;
    bool Presente(int ID_Tipo_Movimento_Item) const { return Total(ID_Tipo_Movimento_Item).sign() > 0; }
    bool Algum_Presente(std::initializer_list<int> Tipos) const;
    // Something received (or paid) already: a kind after the launched ones above zero.
    bool Algum_Recebido() const;
    vx::Decimal Lancado() const;  // the launched kinds
    vx::Decimal Recebido() const; // the others
    vx::Decimal Diferenca() const { return Lancado() - Recebido(); }
    // Both sides shown alike at cents ("#,###,##0.00") and something launched.
    bool Lados_Conferem() const;
};

// The display of every total.
QString Formatar_Total_Movimento(const vx::Decimal &Valor);

// The sums of the line amounts (the credit when not null nor zero, else the debit) of the
// movement, one per kind of the layout's list (kind 0 a constant 0); read by one row select of
// the finance module.
Totais_Movimento Ler_Totais_Movimento(int ID_Movimento, Totais_Movimento Disposicao = {});

// The root of a third party's document: 8 characters of a company's CNPJ ("J"), 11 otherwise.
QString Raiz_CNPJ_CPF(const QString &Tipo_de_Pessoa, const QString &CNPJ_CPF);
// True when the titles on the movement's lines of every kind but 20 belong to exactly one root.
bool Existe_Apenas_Um_Terceiro_Lancado(int ID_Movimento);
// Whether the third party of that document belongs to the titles launched in the movement (on
// lines of every kind but 20), compared by the launched one's root; true when none is launched.
bool Terceiro_Corresponde_aos_Lancados(int ID_Movimento, const QString &CNPJ_CPF);
// The movement whose write-off a reactivation undoes: the origin of a received cheque written
// off in this movement (0 for none).
int Movimento_de_Origem_da_Reativacao(int ID_Movimento);
// Whether the movement is still open (status 1).
bool Movimento_Nao_Finalizado(int ID_Movimento);
// Whether any line of the movement carries a title.
bool Existem_Titulos_Lancados(int ID_Movimento);

// ---- Commands

// "inserir_movimento_financeiro" with its header children as the title and funding-request
// windows send them: id_movimento, id_empresa, tipo_movimento, id_resp_inclusao. Other header
// children (data_do_movimento, observacao, finalizar) are added with Adicionar_Elemento_XML.
QDomDocument Comando_Inserir_Movimento(int ID_Movimento, int ID_Empresa, int ID_Tipo_Movimento, int ID_Resp_Inclusao);
// One "item": kind, account, then "valor_credito" (Credito) or "valor_debito" with the amount.
QDomElement Adicionar_Item_Movimento(QDomDocument &Comando, int ID_Tipo_Movimento_Item, int ID_Empresa_Conta, int ID_Conta, bool Credito,
                                     const vx::Decimal &Valor);
// The item's "titulo": id_titulo and one paid part ("titulo_valor_pago", "juros_valor_pago" or
// "multa_valor_pago").
void Adicionar_Titulo_do_Item(QDomDocument &Comando, QDomElement &Item, int ID_Titulo, const char *Parte, const vx::Decimal &Valor);
// The item's "solicitacao_verba" with an "sv_item" per request item paid (item, value).
void Adicionar_Solicitacao_Verba_do_Item(QDomDocument &Comando, QDomElement &Item, int ID_Solicitacao_Verba, const vx::Decimal &Valor,
                                         const std::vector<std::pair<int, vx::Decimal>> &Itens);
// The item's "detalhe" of a sundry receipt or expense: the history (trimmed), the value on the
// item's side ("valor_do_credito" or "valor_do_debito") and the cost centre.
void Adicionar_Detalhe_do_Item(QDomDocument &Comando, QDomElement &Item, const QString &Historico, bool Credito, const vx::Decimal &Valor,
                               int ID_Centro_Custo);

// The items of one title settled in a movement of the type, by kind of line: the principal on
// the title's account, the interest and the fine on their fixed accounts of that company, each
// only when above zero, on the kind's side. In a reactivation (29) the paid values inside
// "titulo" are negated; the line amounts stay positive.
struct Valores_Pagos_Titulo {
    vx::Decimal Principal, Juros, Multa;
};
void Adicionar_Itens_do_Titulo(QDomDocument &Comando, int ID_Tipo_Movimento, int ID_Tipo_Movimento_Item, int ID_Empresa_Conta, int ID_Conta,
                               int ID_Titulo, const Valores_Pagos_Titulo &Valores);

// "update_fi_movimento_item_titulo": what is paid of one title on the movement.
QString Comando_Alterar_Valores_Titulo(int ID_Movimento, int ID_Movimento_Item, int ID_Titulo, const Valores_Pagos_Titulo &Valores);
// Whether any of the three differs at cents (half up).
bool Valores_Pagos_Diferentes(const Valores_Pagos_Titulo &Anteriores, const Valores_Pagos_Titulo &Novos);
// The refusal of new paid values against those the dialog opened with (empty: accepted): in
// normal mode none may rise above its value, in a reactivation (negative values) none may fall
// below it; checked at cents in the order principal, interest, fine.
QString Recusa_Valores_Pagos(const Valores_Pagos_Titulo &Abertos, const Valores_Pagos_Titulo &Novos, bool Reativacao);

// "excluir_movimento_financeiro" of the movement; then one Adicionar_Item_Exclusao per line.
QDomDocument Comando_Excluir_Movimento(int ID_Movimento);
// Registro names what the line carries ("titulo", "solicitacao_verba" or "detalhe"), Chave its
// id element ("id_titulo", ...); an empty Registro sends the line alone.
void Adicionar_Item_Exclusao(QDomDocument &Comando, int ID_Movimento_Item, const QString &Registro, const QString &Chave, int ID);

QString Comando_Finalizar_Movimento(int ID_Movimento, int ID_Empresa);
QString Comando_Cancelar_Movimento(int ID_Movimento, int ID_Resp_Cancelamento, const QString &Motivo);

// The text of the reply's "mensagem_de_retorno" (the server's refusal when it refused the
// command itself); empty when the command went through.
QString Mensagem_de_Retorno(const Resposta_Comando &Resposta);
// The number a reply names in its element (0 when absent).
int Numero_da_Resposta(const Resposta_Comando &Resposta, const char *Elemento);

// ---- The inputs of the launch windows

// The edit made read-only, for a field the window only shows.
QLineEdit *Somente_Leitura(QLineEdit *Edit);
// The key chosen in the combo as a number (0 for none).
int Inteiro_do_Lookup(const vx::DBLookupComboBox *Lookup);
// The companies of the current company's group (ID_Empresa, Nome_Fantasia_Empresa) into Lista,
// the current company chosen in Lookup.
void Abrir_Empresas_do_Grupo(vx::ClientDataSet &Lista, vx::DBLookupComboBox *Lookup);
// Lista opened afresh with the select (finance module) and its first row's Chave chosen in
// Lookup; none when it has no rows.
void Abrir_Lista_do_Lookup(vx::ClientDataSet &Lista, const char *Provider, const QString &Sentenca, vx::DBLookupComboBox *Lookup,
                           const char *Chave);
