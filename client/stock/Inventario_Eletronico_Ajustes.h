#pragma once
// What the three windows that settle the open inventory share: the texts of a lot and of a
// quantity as their commands carry them, the sending of a command with the server's refusal
// shown, the read-only lists and the upper-case edits.

#include <QString>

#include <functional>
#include <initializer_list>

class QDomDocument;
class QLineEdit;

namespace vx {
class ClientDataSet;
class DBGrid;
class DataSource;
class Field;
class FormBuilder;
} // namespace vx

namespace Inventario_Eletronico_Ajustes {

// The lot id of a command: six digits with zeros in front; a longer number goes whole.
QString ID_Lote_Texto(qint64 ID_Lote);
// A quantity of a command: the shortest decimal text with a decimal comma, no thousands.
QString Quantidade_Texto(const vx::Field *Quantidade);
// The current company's open inventory as text ("" when there is none), read on the server.
QString Inventario_Aberto_Atual();
// Sends the command to the stock module; a refusal of the server is shown. The lists are
// reloaded afterwards in any case, also when the connection failed (its error goes on).
void Enviar(const QDomDocument &Comando, const std::function<void()> &Recarregar);
// The edit turns what is typed into upper case.
void Maiusculas(QLineEdit *Edit);

// One column of a list: field and title (a display format when not empty).
struct Coluna {
    const char *Campo;
    const char *Titulo;
    const char *Formato = "";
};
// A read-only grid of the list under its caption.
vx::DBGrid *Lista(vx::FormBuilder &Form, const QString &Nome, vx::DataSource &Fonte, const QString &Legenda,
                  std::initializer_list<Coluna> Colunas);
// Binds a list to the inventory's provider, its key columns named as the user knows them.
void Ligar_Lista_Inventario(vx::ClientDataSet &Tabela);

} // namespace Inventario_Eletronico_Ajustes
