-- Lot reservations of the demo representative Carlos Menezes (representative 1, linked to
-- user 2): an active and a deactivated one of lot A001001 in raw material, an active one of
-- lot A001003 in stock. The demo user may open, print and make reservations without a
-- representative (behaviours 71, 121, 77; 12 is granted by 210_representantes.sql).
INSERT INTO CA_Comportamento (ID_Comportamento, Descricao_Resu_Comportamento, Descricao_Comportamento)
VALUES (71, 'Abrir Reservas de Lotes', 'Abrir uma reserva de lote a partir da consulta de reservas por representante'),
       (77, 'Reservar sem Representante', 'Reservar lotes sem informar o representante'),
       (121, 'Imprimir Reservas de Lotes', 'Imprimir a consulta de lotes reservados por representante');

INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido)
VALUES (1, 1, 71, 'S'), (1, 1, 77, 'S'), (1, 1, 121, 'S');

INSERT INTO CE_Lote_Reserva (ID_Lote_Reserva, ID_Empresa, Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Representante,
                             Data_e_Hora_Reserva, ID_Resp_Inclusao, Reserva_Ativa, Data_e_Hora_Desativacao, ID_Terceiro,
                             Qtde_Reservada, Observacoes_Gerais, ID_Resp_Desativacao_Reserva)
VALUES (4301, 1, 'A', 1001, 1, 1, '2024-04-08 09:15:00', 2, 'N', '2024-04-09 16:40:00', 3001, 5.000,
        'Cliente adiou o pedido', 1),
       (4302, 1, 'A', 1001, 1, 1, '2024-04-10 10:00:00', 2, 'S', NULL, 3001, 3.500, 'Pedido de bobinas para maio', NULL),
       (4303, 1, 'A', 1003, 3, 1, '2024-04-11 14:30:00', 1, 'S', NULL, 3001, 2.000, NULL, NULL);
