-- Manual inventories of company 1: two open counts (the warehouse "Galpão 1" and the yard)
-- and a closed one of 2023. The open counts hold a few keyed lots of the electronic
-- inventory's lots (370_inventario.sql): A003701 counted short, A003703 as in stock, A003709
-- (a lot without a location) and A003712 in the yard count.
INSERT INTO CE_Inventario_Manual (ID_Inventario_Manual, ID_Empresa, Descricao_do_Inventario, Data_Inicial, Data_Final)
VALUES (1, 1, 'Inventário Manual 2023', '2023-12-01 07:00:00', '2023-12-02 18:00:00'),
       (2, 1, 'Inventário Manual Galpão 1', '2024-03-20 07:00:00', NULL),
       (3, 1, 'Inventário Manual Pátio Externo', '2024-03-21 07:00:00', NULL);

INSERT INTO CE_Inventario_Manual_Item (ID_Inventario_Manual, ID_Empresa, Serie_Lote, ID_Lote, Quantidade_Inventariada,
                                       Descricao_Localizacao, ID_Entidade, Data_Lancamento)
VALUES (2, 1, 'A', 3701, 3.000, 'RUA A - BOX 01', 1, '2024-03-20 09:10:00'),
       (2, 1, 'A', 3703, 10.450, 'RUA A - BOX 02', 1, '2024-03-20 09:25:00'),
       (2, 1, 'A', 3709, 11.350, '', 1, '2024-03-20 09:40:00'),
       (3, 1, 'A', 3712, 12.100, 'PÁTIO EXTERNO', 1, '2024-03-21 08:15:00');
